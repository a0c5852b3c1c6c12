/*
 * Plays one pointer press over two calls of AfterFrame, moving from Waiting to Pressed to Done.
 * While the button is not ready each call returns without effect and the next one looks again,
 * with no limit on the wait.
 */
#include "app/title_start.h"

#include <optional>
#include <string>

#include "app/input_script.h"
#include "content/title_scene.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/tween/tweens.h"

namespace fern::app {

namespace {

// The start button, once the title panel holding it has finished popping in.
std::optional<platform::Vector2> TitleStartPoint() {
    if (platform::SceneManager::GetActiveSceneName() != core::Keys::titleSceneName) return std::nullopt;
    platform::GameObject* panel = platform::GameObject::Find(content::TitleScene::titlePanelObject);
    platform::GameObject* button = platform::GameObject::Find(content::TitleScene::startButtonObject);
    if (!panel || !button || platform::Tweens::IsTweening(panel->transform())) return std::nullopt;
    // Not tweening is not enough: a panel still at scale zero has not begun to pop in.
    if (!(panel->transform()->localScale().x > 0.0f)) return std::nullopt;
    return InputScript::ScreenPointOf(*button);
}

}  // namespace

void TitleStart::AfterFrame() {
    if (phase_ == Phase::Done) return;
    if (phase_ == Phase::Pressed) {
        phase_ = Phase::Done;
        // The release uses the point stored at the press, so it needs neither the button nor the
        // title scene to still be there.
        platform::Input::PointerUp(pressedAt_);
        return;
    }
    const std::optional<platform::Vector2> point = TitleStartPoint();
    if (!point) return;
    platform::Log::Info("Title: start pressed");
    pressedAt_ = *point;
    platform::Input::PointerDown(pressedAt_);
    phase_ = Phase::Pressed;
}

}  // namespace fern::app
