#include "menus/home/main_menu_buttons.h"

#include "core/audio_hub.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "platform/base/application.h"
#include "platform/time/time.h"
#include "services/ads_manager.h"

namespace fern::ui {

namespace {

constexpr int kTargetFrameRate = 60;

}  // namespace

void MainMenuButtons::Start() {
    platform::Application::SetTargetFrameRate(kTargetFrameRate);
    core::GameState::Reset();
    core::AudioHub::EnsureDefaults();
    services::AdsManager::Init();
    platform::Time::SetTimeScale(1.0f);
    core::SaveStore::MigratePrefs();
}

}  // namespace fern::ui
