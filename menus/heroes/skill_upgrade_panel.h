/*
 * Holds the hero kind and slot on show together with the scene objects that display them. The
 * selection event sets the pair, and the public actions apply to whatever pair is held when they
 * are called.
 */
#pragma once

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The skill pop-up: one skill in detail, unlocked or raised one level for Crystals, and made the hero's
// chosen skill for battle.
class SkillUpgradePanel : public platform::Behaviour {
public:
    // Used for both growing on opening and shrinking on closing.
    static constexpr float popSeconds = 0.3f;
    static constexpr float backdropAlpha = 0.75f;
    static constexpr float upgradePitch = 3.0f;

    // With the default slot below this names a real skill, so a Refresh before any selection still
    // has a valid pair to read.
    core::HeroType heroKind = core::HeroType::Hero1;
    core::SkillSlot slot = core::SkillSlot::Skill1;
    // This and the references below may be left unwired; each is tested before use.
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> nextLevelText;
    platform::Ref<platform::Text> priceText;
    // Shown and hidden together.
    platform::Ref<platform::GameObject> upgradeButton;
    platform::Ref<platform::GameObject> upgradeCost;
    // Refresh shows one of these two captions: this one for an unlocked skill, the other for a
    // locked one.
    platform::Ref<platform::GameObject> upgradeCaption;
    platform::Ref<platform::GameObject> unlockCaption;
    // Takes the place of the upgrade button and cost when there is nothing left to buy.
    platform::Ref<platform::GameObject> maxedMarker;
    platform::Ref<platform::GameObject> lockIcon;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> chosenMarker;
    // Hidden for the chosen skill and for a locked one.
    platform::Ref<platform::GameObject> chooseButton;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSkillSelected(core::HeroType kind, core::SkillSlot skill);
    void Refresh();
    void Upgrade();
    void ChooseSkill();
    void Close();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void ShowUpgradeControls(bool shown);
    void Fade(float alpha);
    // The slot as a number for the log line.
    int SlotNumber() const { return static_cast<int>(slot); }
};

}  // namespace fern::ui
