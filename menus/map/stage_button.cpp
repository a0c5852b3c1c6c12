/*
 * Keeps a map button in step with its stage. Awake reads the stage number from the object's name,
 * and Refresh turns this record and the previous button's record into a state that picks sprite,
 * markers, label and touch. Closing the level chooser raises StageModeChanged with false; the
 * button then syncs its record at once and refreshes a moment later. Update separately hides
 * picture and label outside a band of world x. A press announces the record through StageSelected,
 * which opens the entry pop-up.
 */
#include "menus/map/stage_button.h"

#include <charconv>
#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/tutorial_hub.h"
#include "core/ui_utils.h"
#include "menus/map/event_spawner.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "widgets/texts.h"

namespace fern::ui {

namespace {

constexpr float kSelectPitch = 2.0f;
constexpr float kDimAlpha = 0.5f;

}  // namespace

// from_chars must consume everything after the five prefix characters: "Stage12" gives 12, while
// "Stage12b" stops early and "Stage" leaves nothing, so both log a warning and give 0. A negative
// or overflowing number ends the same way.
int StageButton::NumberFromName(std::string_view name) {
    int number = 0;
    const std::string_view digits = name.size() > namePrefix.size() ? name.substr(namePrefix.size()) : "";
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number < 0) {
        platform::Log::Warning("StageButton: the name '" + std::string(name) +
                               "' holds no stage number; taken as stage 0");
        return 0;
    }
    return number;
}

void StageButton::Awake() {
    record->SyncFromCurrentStage();
    sprite = GetComponent<platform::Image>();
    record->number = NumberFromName(name());
    record->coinRange = {0.0f, 0.0f};
    // The label is looked up as a child here because SetLabelBright may later move it under the
    // shared container.
    if (platform::Transform* child = transform()->Find(labelName))
        label = child->gameObject()->GetComponent<platform::Tk2dTextMesh>();
}

void StageButton::OnEnable() {
    core::EventHub::StageModeChanged.Add(this, &StageButton::OnStageModeChanged);
}

void StageButton::OnDisable() {
    core::EventHub::StageModeChanged.Remove(this, &StageButton::OnStageModeChanged);
}

void StageButton::Start() {
    Refresh();
}

void StageButton::OnStageModeChanged(bool shown) {
    if (shown) return;
    // Every record takes the new tier first, so each refresh compares records of the same tier.
    record->SyncFromCurrentStage();
    Invoke("Refresh", refreshDelay);
}

// The order of the tests matters: a cleared stage is Cleared even with no previous stage, so First
// means uncleared with nothing before it. A previous object without a StageButton leaves this one
// Locked.
StageButton::State StageButton::Classify() const {
    if (record->IsCleared()) return State::Cleared;
    const StageButton* previous = previousStage ? previousStage->GetComponent<StageButton>() : nullptr;
    if (!previousStage) return State::First;
    if (!previous) return State::Locked;
    return previous->record->IsCleared() ? State::Open : State::Locked;
}

void StageButton::Refresh() {
    state_ = Classify();
    const int mode = static_cast<int>(record->mode);
    // Keeps the index inside modeSprites: mode 2 shows "StageMode2" both cleared and open, while a
    // mode outside 1 to 2 uses the plain open and cleared pictures.
    const bool plain = mode < 1 || mode > 2;
    const std::string_view modeSprite = plain ? openSprite : modeSprites[mode];
    switch (state_) {
        case State::Cleared:
            core::UiUtils::SetSpriteByName(sprite.get(), plain ? clearedSprite : modeSprite);
            SetLabelBright(true);
            SetTouch(true);
            break;
        case State::Open:
            core::UiUtils::SetSpriteByName(sprite.get(), modeSprite);
            SpawnMarker(false);
            if (mode == 1) SpawnMarker(true);
            SetLabelBright(true);
            SetTouch(true);
            break;
        case State::Locked:
            core::UiUtils::SetSpriteByName(sprite.get(), lockedSprite);
            SetLabelBright(false);
            // With skipTutorials set, touch is left as it was, not switched on.
            if (!core::GameFlags::skipTutorials) SetTouch(false);
            break;
        case State::First:
            core::UiUtils::SetSpriteByName(sprite.get(), modeSprite);
            SpawnMarker(false);
            SetLabelBright(false);
            SetTouch(true);
            break;
    }
}

void StageButton::SpawnMarker(bool fromSet) {
    EventSpawner* spawner = GetComponentInParent<EventSpawner>();
    if (!spawner) return;
    if (fromSet)
        spawner->SpawnFromSet(transform()->position());
    else
        spawner->Spawn(transform()->position());
}

void StageButton::SetLabelBright(bool bright) {
    if (!label) return;
    if (platform::GameObject* container = platform::GameObject::Find(labelContainerName))
        label->transform()->SetParent(container->transform(), true);
    label->SetColor({1.0f, 1.0f, 1.0f, bright ? 1.0f : kDimAlpha});
}

void StageButton::SetTouch(bool on) {
    if (auto* item = GetComponent<platform::Tk2dUIItem>()) item->SetEnabled(on);
}

bool StageButton::touchable() const {
    const auto* item = GetComponent<platform::Tk2dUIItem>();
    return item && item->enabled();
}

void StageButton::Update() {
    const float x = transform()->position().x;
    const bool inside = x > -cullEdge && x < cullEdge;
    // Acts only when the button crosses an edge; x = 16 already counts as outside. shown_ starts
    // true, so a button that begins outside is hidden on its first update.
    if (inside == shown_) return;
    shown_ = inside;
    if (sprite) sprite->SetEnabled(inside);
    // Switched separately because the label may sit under the shared container, no longer under
    // this button.
    if (label) label->gameObject()->SetActive(inside);
}

void StageButton::OnClick() {
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(1.0f), core::SfxPitch(kSelectPitch), false,
                            0.0f);
    core::EventHub::RaiseStageSelected(record);
    core::TutorialHub::RaiseStageButtonPressed();
}

void StageButton::ResetScale() {
    transform()->SetLocalScale(platform::Vector3::one());
}

void StageButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Refresh", &StageButton::Refresh);
    table.Method("OnClick", &StageButton::OnClick);
    table.Method("ResetScale", &StageButton::ResetScale);
}

}  // namespace fern::ui
