#pragma once

#include <string>

#include "core/currency_kind.h"
#include "platform/objects/behaviour.h"

namespace fern::app {

// The runner's account of a session on the home scene, kept across scene loads: the screens and panels
// opened and closed, the stage chosen on the map, a stat point spent, a member placed in the formation, a
// purchase granted and every change of a currency's balance on the home scene with its difference (what a
// battle earned comes as one change on the way home: the battle log tells its drops and prizes). Together
// with the battle log and the scene loads it reads as the story of the run.
class SessionLog : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCurrency(core::CurrencyKind kind);
    void OnHeroScreen(bool shown);
    void OnTeamView(bool shown);
    void OnSettings(bool shown);
    void OnShop(bool shown, bool gemsTab);
    void OnGemStore(bool shown);
    void OnItemShop(bool shown);
    void OnCompanionPanel(bool shown);
    void OnStageMode(bool shown);
    void OnStagePicked();
    void OnStatPoint();
    void OnMemberPlaced();
    void OnPurchase();

    void TellBalances();

    // The balances last told, by CurrencyKind; read first on the home scene, which makes the save files.
    int balances_[3] = {0, 0, 0};
    bool balancesKnown_ = false;
    bool home_ = false;
    std::string scene_;
};

}  // namespace fern::app
