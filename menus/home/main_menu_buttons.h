#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Every scene that holds one, the battle scene included, starts with the boot step: a fresh stage state,
// normal game speed, and the process-wide services and save files in place. Its handlers serve the menu's
// buttons and the two buttons of the battle result.
class MainMenuButtons : public platform::Behaviour {
public:
    static constexpr float selectPitch = 2.0f;

    void Start() override;

    void SignInGameCenter();
    void OpenHeroPanel();
    void OpenTeamView();
    void OpenTeamViewHomeMusic();
    void OnPlayAgain();
    void OnHome();
    void OpenItemBag();
    void OpenItemUpgrade();
    void OpenSettings();
    void OpenConsumableBag();
    void OpenGemShop();
    void ShowLeaderboard();
    void OpenLevelChooser();
    void OpenRespec();
    void OpenFirstOffer();
    void OpenTogglePopup();
    void OpenGemStore();
    void OpenRefillTimer();
    void OpenLoginCalendar();
    void OpenCompanions();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
