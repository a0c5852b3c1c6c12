/*
 * Fills the three skill rows of the current hero and passes a tap on a row on as an event. A new
 * hero or the closing of the upgrade pop-up leads to Refresh, which reads every value anew from
 * the skill data and the save, so the panel holds no state but the hero kind. Tapping a row
 * neither upgrades nor chooses a skill; the pop-up that receives SkillSelected does that.
 */
#include "menus/heroes/skill_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/hero_body.h"
#include "core/save_store.h"
#include "core/skill_data.h"
#include "core/ui_utils.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/text/number_format.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::SkillSlot;

void SkillPanel::OnEnable() {
    core::EventHub::HeroChanged.Add(this, &SkillPanel::OnHeroChanged);
    core::EventHub::SkillUpgradePanelClosed.Add(this, &SkillPanel::Refresh);
}

void SkillPanel::OnDisable() {
    core::EventHub::HeroChanged.Remove(this, &SkillPanel::OnHeroChanged);
    core::EventHub::SkillUpgradePanelClosed.Remove(this, &SkillPanel::Refresh);
}

void SkillPanel::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    // A null hero leaves the rows on the last hero kind.
    if (!hero) return;
    heroKind = hero->HeroKind();
    Refresh();
}

void SkillPanel::Refresh() {
    for (std::size_t i = 0; i < nameTexts.size(); ++i) {
        // Slots count from 1 and the arrays from 0, so row 0 shows slot 1 and row 2 shows slot 3.
        const core::SkillData skill(heroKind, static_cast<SkillSlot>(i + 1));
        if (nameTexts[i]) nameTexts[i]->SetText(skill.name);
        if (levelTexts[i])
            levelTexts[i]->SetText(std::string(Texts::skillLevelPrefix) +
                                   platform::NumberFormat::Format(skill.level, Texts::statNumberFormat));
        if (icons[i]) core::UiUtils::SetSpriteByName(icons[i].get(), skill.key);
        // The first skill has no lock overlay, so the overlays lag the rows by one: row 1 uses
        // overlay 0 and row 2 uses overlay 1.
        if (i >= 1 && lockOverlays[i - 1]) lockOverlays[i - 1]->SetActive(skill.locked);
    }
    // The subtraction relies on ChosenSkill returning a real slot. A raw stored 0 would wrap round
    // to a huge index and read outside rowAnchors.
    const auto chosen = static_cast<std::size_t>(ChosenSkill(heroKind)) - 1;
    if (choiceMarker && rowAnchors[chosen])
        choiceMarker->transform()->SetPosition(rowAnchors[chosen]->transform()->position());
}

SkillSlot SkillPanel::ChosenSkill(core::HeroType kind) {
    const SkillSlot stored = core::SaveStore::GetHeroSkillChoice(kind);
    // The save can hold a number that matches no slot, so it is tested here, before callers turn
    // it into an index or compare it.
    if (platform::EnumNames<SkillSlot>::Has(stored)) return stored;
    platform::Log::Warning("Skills: the stored skill choice " + std::to_string(static_cast<int>(stored)) +
                           " of " + std::string(platform::EnumName(kind)) +
                           " is no skill slot; it reads as the first");
    return SkillSlot::Skill1;
}

void SkillPanel::SelectSkill1() {
    Select(SkillSlot::Skill1);
}

void SkillPanel::SelectSkill2() {
    Select(SkillSlot::Skill2);
}

void SkillPanel::SelectSkill3() {
    Select(SkillSlot::Skill3);
}

void SkillPanel::Select(SkillSlot slot) {
    // Carries the hero kind along, so the pop-up needs no link to this panel.
    core::EventHub::RaiseSkillSelected(heroKind, slot);
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(selectVolume), core::SfxPitch(selectPitch),
                            false, 0.0f);
}

void SkillPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("SelectSkill1", &SkillPanel::SelectSkill1);
    table.Method("SelectSkill2", &SkillPanel::SelectSkill2);
    table.Method("SelectSkill3", &SkillPanel::SelectSkill3);
}

}  // namespace fern::ui
