/*
 * Runs the loading scene from start to hand-over. Start sets up the picture, the hint and the
 * label's pulse, then launches LoadRoutine, which waits a second before it reads
 * SceneLoader::targetScene and then stays alive until the load reports done. The target must
 * therefore be set before that second is over.
 */
#include "core/loading_screen.h"

#include <memory>
#include <string>

#include "core/game_flags.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/objects/scene_manager.h"
#include "platform/tween/tweens.h"

namespace fern::core {

void LoadingScreen::Start() {
    if (platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified &&
        !GameFlags::forceEnglish)
        UiUtils::SetSpriteByName(loadingPicture.get(), Keys::chineseLoadingSprite);
    ShowOneHint();
    if (animatedLabel) {
        platform::Tweens::To(
            animatedLabel.get(), 1.0f, "alpha", 0.3f,
            {.ease = platform::EaseType::EaseOutQuad, .loops = -1, .loopType = platform::LoopType::Yoyo});
    }
    StartCoroutine(LoadRoutine());
}

// With no hints there is nothing to show, and the load must still go ahead.
void LoadingScreen::ShowOneHint() {
    // The index is drawn once, before the loop, so at most one hint ends up active. If the entry
    // at that index is null it is skipped while the others are still switched off, which leaves no
    // hint showing.
    const int shown = platform::Random::Range(0, static_cast<int>(hints.size()));
    for (int i = 0; i < static_cast<int>(hints.size()); ++i) {
        platform::GameObject* hint = hints[static_cast<std::size_t>(i)].get();
        if (!hint) {
            platform::Log::Warning("LoadingScreen: hint " + std::to_string(i) + " is missing");
            continue;
        }
        hint->SetActive(i == shown);
    }
}

platform::Routine LoadingScreen::LoadRoutine() {
    co_await platform::WaitForSeconds(1.0f);
    // An empty target ends the routine here, with no load started.
    if (SceneLoader::targetScene.empty()) {
        platform::Log::Warning("LoadingScreen: no scene is waiting to be loaded");
        co_return;
    }
    // The lambda below copies this pointer, so the operation stays alive while the wait polls it.
    const std::shared_ptr<platform::AsyncOperation> load =
        platform::SceneManager::LoadSceneAsync(SceneLoader::targetScene);
    // A named awaitable: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    platform::WaitUntil loaded([load] { return load->isDone; });
    co_await loaded;
}

void LoadingScreen::RegisterMethods(platform::MethodTable& table) {
    table.Coroutine("LoadRoutine", &LoadingScreen::LoadRoutine);
}

}  // namespace fern::core
