/*
 * Runs the battle screen's counters, auto battle toggle and game speed. ToggleAuto passes the
 * toggle's state on as an event and then sets the time scale and the speed panel to match, while
 * ToggleSpeed switches the speed and stores the choice, which is read again when auto battle next
 * goes on. Wave and stage clear events reach the HUD only while it is enabled. The counters are
 * read from GameState in each update, but a label is rewritten only when its value or text
 * differs.
 */
#include "battle/hud/battle_hud.h"

#include <string>

#include "battle/units/battle_names.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::GameEvents;
using core::GameState;
using platform::NumberFormat;
using platform::Time;

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BattleHud::Awake() {
    if (speedPanel) speedPanel->gameObject()->SetActive(false);
    // The current stage must be set before this object wakes, as it is read without a null check.
    // The token part and the normal parts are never shown together.
    const bool tokenStage = GameState::currentStage->mode == core::StageMode::Token;
    SetShown(tokenPart, tokenStage);
    SetShown(normalPartA, !tokenStage);
    SetShown(normalPartB, !tokenStage);
    if (coinsLabel) coinsLabel->gameObject()->SetActive(!tokenStage);
}

void BattleHud::Start() {
    platform::Transform* child =
        autoToggle ? autoToggle->transform()->Find(BattleNames::toggleGraphicChild) : nullptr;
    toggleGraphic = child ? child->gameObject()->GetComponent<platform::Graphic>() : nullptr;
    if (GameState::HasXpBoost()) SetShown(boostBadge, true);
}

void BattleHud::OnEnable() {
    GameEvents::WaveStarted.Add(this, &BattleHud::OnWaveStarted);
    GameEvents::StageClearStep.Add(this, &BattleHud::OnStageClearStep);
}

void BattleHud::OnDisable() {
    // Mirrors OnEnable; a subscription left behind would keep calling a disabled HUD, and enabling
    // it again would add a second one.
    GameEvents::WaveStarted.Remove(this, &BattleHud::OnWaveStarted);
    GameEvents::StageClearStep.Remove(this, &BattleHud::OnStageClearStep);
}

int BattleHud::StoredSpeed() {
    const int stored = platform::PlayerPrefs::GetInt(core::Keys::battleSpeedKey);
    // The stored number is an index, not a multiplier: AutoOn adds 1, so 0 gives scale 1 and 1
    // gives scale 2. The range check matters because a stored -1 would give scale 0 and freeze the
    // battle.
    if (stored == 0 || stored == 1) return stored;
    platform::Log::Warning("BattleHud: the stored battle speed is " + std::to_string(stored) +
                           "; it reads as normal speed");
    return 0;
}

void BattleHud::ToggleAuto() {
    if (!autoToggle) return;
    // Also reached through the delayed call from OnWaveStarted, so the event can be raised again
    // with the same value.
    GameEvents::RaiseAutoBattleChanged(autoToggle->isOn());
    if (autoToggle->isOn()) {
        AutoOn();
    } else {
        AutoOff();
    }
}

void BattleHud::AutoOn() {
    if (toggleGraphic) toggleGraphic->SetColor(platform::Color::clear());
    if (speedPanel) speedPanel->gameObject()->SetActive(true);
    // Without the double speed unlock the stored choice is ignored and the battle runs at normal
    // speed.
    const float speed = core::SaveStore::HasDoubleSpeed() ? static_cast<float>(StoredSpeed() + 1) : 1.0f;
    Time::SetTimeScale(speed);
    SetPanelWidth(autoPanelWidth, true);
    ShowSpeedIcon(speed);
}

void BattleHud::AutoOff() {
    if (toggleGraphic) toggleGraphic->SetColor(platform::Color::white());
    // Drops a call still waiting from a wave start, which would raise the auto battle event once
    // more.
    CancelInvoke("ToggleAuto");
    Time::SetTimeScale(1.0f);
    SetPanelWidth(manualPanelWidth, true);
}

void BattleHud::ToggleSpeed() {
    // Any scale other than 1 goes back to normal. The exact comparison holds because normal speed
    // is always set here as the literal 1. A player at normal speed without the unlock changes
    // nothing, and the icon is just drawn again.
    if (Time::timeScale() != 1.0f) {
        Time::SetTimeScale(1.0f);
        platform::PlayerPrefs::SetInt(core::Keys::battleSpeedKey, 0);
    } else if (core::SaveStore::HasDoubleSpeed()) {
        Time::SetTimeScale(doubleSpeed);
        platform::PlayerPrefs::SetInt(core::Keys::battleSpeedKey, 1);
    }
    ShowSpeedIcon(Time::timeScale());
}

void BattleHud::OnWaveStarted(int) {
    // The wave start switches auto battle off for the turn loop; a toggle still on turns it back on.
    if (autoToggle && autoToggle->isOn()) Invoke("ToggleAuto", reapplySeconds);
}

void BattleHud::OnStageClearStep(core::ClearStep) {
    // Set at once, without a tween; repeated clear steps ask for the same width, so they do no
    // harm.
    SetPanelWidth(autoPanelWidth, false);
}

void BattleHud::SetPanelWidth(float width, bool tween) {
    if (!speedPanel) return;
    // Only the width changes; the height is carried over from the panel.
    const platform::Vector2 size{width, speedPanel->sizeDelta().y};
    if (tween) {
        platform::Tweens::To(speedPanel.get(), panelSeconds, "sizeDelta", size);
    } else {
        speedPanel->SetSizeDelta(size);
    }
}

void BattleHud::ShowSpeedIcon(float speed) {
    // The sprite's name is the prefix followed by the speed as text, so a new speed needs a sprite
    // named to match.
    core::UiUtils::SetSpriteByName(speedIcon.get(),
                                   std::string(BattleNames::speedIconPrefix) + NumberFormat::ToString(speed));
}

void BattleHud::Update() {
    ShowCounters();
    CountUpXp();
}

template <typename Formatter>
void BattleHud::ShowValue(const platform::Ref<platform::Text>& label, ShownValue& shown, double value,
                          Formatter format) {
    if (!label) return;
    // Someone else may have written the label since; then it is given its text again.
    if (shown.set && shown.value == value && label->text() == shown.text) return;
    shown.text = format();
    shown.value = value;
    shown.set = true;
    label->SetText(shown.text);
}

void BattleHud::ShowCounters() {
    const int coins = GameState::coinsEarned;
    // The count is passed on as a double, which holds an int exactly, so the equality test in
    // ShowValue can be relied on.
    ShowValue(coinsLabel, shownCoins_, coins, [coins] {
        return std::string(BattleNames::counterPrefix) +
               NumberFormat::Format(coins, BattleNames::numberFormat);
    });
    const int counterA = GameState::hudCounterA;
    ShowValue(counterALabel, shownCounterA_, counterA, [counterA] {
        return std::string(BattleNames::counterPrefix) + NumberFormat::ToString(counterA);
    });
    const int counterB = GameState::hudCounterB;
    ShowValue(counterBLabel, shownCounterB_, counterB, [counterB] {
        return std::string(BattleNames::counterPrefix) + NumberFormat::ToString(counterB);
    });
}

void BattleHud::CountUpXp() {
    // Adds rate times frame time: at a rate of 50 and a frame of 0.02 s the number grows by 1.
    shownXp += static_cast<float>(GameState::xpCountRate) * Time::deltaTime();
    const float pool = static_cast<float>(GameState::stageXp);
    // Stops exactly on the pool: with a pool of 120, a step from 119.5 to 120.5 shows 120. If the
    // pool grows later, counting goes on from there.
    if (shownXp >= pool) shownXp = pool;
    const float shown = shownXp;
    ShowValue(xpLabel, shownXpText_, static_cast<double>(shown), [shown] {
        return std::string(BattleNames::xpPrefix) + NumberFormat::Format(shown, BattleNames::numberFormat);
    });
}

void BattleHud::RegisterMethods(platform::MethodTable& table) {
    // OnWaveStarted and AutoOff use this same text to schedule and cancel the call, so the three
    // must change together.
    table.Method("ToggleAuto", &BattleHud::ToggleAuto);
    table.Method("ToggleSpeed", &BattleHud::ToggleSpeed);
}

}  // namespace fern::battle
