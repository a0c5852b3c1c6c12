/*
 * Slides a panel of skill icons to the centre of its parent when a hero with enough rage is
 * selected, and puts it back when the selection ends. Both come through the one HeroSelected
 * event, where an empty kind means the end. The icons are refreshed before the slide, so the panel
 * never arrives with the previous hero's skills.
 */
#include "battle/hud/battle_skill_panel.h"

#include "battle/units/battle_names.h"
#include "core/hero_stats.h"
#include "core/skill_data.h"
#include "core/skill_slot.h"
#include "core/ui_utils.h"
#include "core/unit_events.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::EaseType;
using platform::Tweens;

void BattleSkillPanel::Start() {
    homeLocalPosition = transform()->localPosition();
}

void BattleSkillPanel::OnEnable() {
    core::UnitEvents::HeroSelected.Add(this, &BattleSkillPanel::OnHeroSelected);
}

void BattleSkillPanel::OnDisable() {
    core::UnitEvents::HeroSelected.Remove(this, &BattleSkillPanel::OnHeroSelected);
}

void BattleSkillPanel::OnHeroSelected(std::optional<core::HeroType> kind, core::HeroStats* stats) {
    heroType = kind;
    if (!heroType) {
        SlideHome();
        return;
    }
    // The kind is already stored by now, but a hero at 99.5 rage does not move the panel; at 100
    // it slides in.
    if (!stats || stats->rage < fullRage) return;
    RefreshIcons();
    Tweens::To(transform(), slideSeconds, "localPosition", platform::Vector3::zero(),
               {.ease = EaseType::EaseOutBack});
}

// Back at once when the press ends.
void BattleSkillPanel::SlideHome() {
    // A slide-in still running would otherwise go on pulling the panel toward the centre.
    Tweens::Kill(transform());
    Tweens::To(transform(), 0.0f, "localPosition", homeLocalPosition, {.ease = EaseType::EaseInBack});
}

// Only while a hero is pressed.
void BattleSkillPanel::RefreshIcons() {
    const core::HeroType kind = *heroType;
    if (skillIcon1)
        core::UiUtils::SetSpriteByName(skillIcon1.get(), core::SkillData(kind, core::SkillSlot::Skill1).key);
    ShowLockable(skillIcon2.get(), kind, core::SkillSlot::Skill2);
    ShowLockable(skillIcon3.get(), kind, core::SkillSlot::Skill3);
}

void BattleSkillPanel::ShowLockable(platform::Image* icon, core::HeroType kind, core::SkillSlot slot) const {
    if (!icon) return;
    const core::SkillData skill(kind, slot);
    core::UiUtils::SetSpriteByName(icon,
                                   skill.locked ? std::string(BattleNames::skillLockSprite) : skill.key);
    // The same icon serves hero after hero, so the collider is set both ways: a locked skill turns
    // it off and the next hero's unlocked one turns it on again.
    if (auto* collider = icon->GetComponent<platform::Collider2D>()) collider->SetEnabled(!skill.locked);
}

}  // namespace fern::battle
