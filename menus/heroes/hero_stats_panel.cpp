/*
 * Shows the current hero's statistics and spends its points. HeroChanged sets the hero and
 * redraws, while HeroStatsChanged only redraws. A button press goes through AddPoint, which
 * changes the statistics and raises HeroStatsChanged, so the panel refreshes through its own
 * subscription and not by a direct call.
 */
#include "menus/heroes/hero_stats_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "core/notice_counter.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/objects/component.h"
#include "platform/text/number_format.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::NumberFormat;

namespace {

void Show(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Both bounds use the default number format, unlike the information panel, which formats them as
// whole numbers.
std::string Range(platform::Vector2 range) {
    return NumberFormat::ToString(range.x) + std::string(Texts::rangeSeparator) +
           NumberFormat::ToString(range.y);
}

std::string Chance(float percent) {
    return NumberFormat::Format(percent, Texts::chanceFormat) + std::string(Texts::percentSuffix);
}

// Sets the normal colour as well as the bonus one, so a highlight disappears once the gear no
// longer raises the value.
void Highlight(const platform::Ref<platform::Text>& text, bool raised, platform::Color bonus,
               platform::Color normal) {
    if (text) text->SetColor(raised ? bonus : normal);
}

}  // namespace

void HeroStatsPanel::OnEnable() {
    core::EventHub::HeroChanged.Add(this, &HeroStatsPanel::OnHeroChanged);
    core::EventHub::HeroStatsChanged.Add(this, &HeroStatsPanel::OnHeroStatsChanged);
}

void HeroStatsPanel::OnDisable() {
    core::EventHub::HeroChanged.Remove(this, &HeroStatsPanel::OnHeroChanged);
    core::EventHub::HeroStatsChanged.Remove(this, &HeroStatsPanel::OnHeroStatsChanged);
}

void HeroStatsPanel::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    // Remembered for AddPoint, which needs to know whose kind to look up. A null hero is stored
    // too and makes the buttons do nothing.
    currentHero = hero;
    Refresh(hero);
}

void HeroStatsPanel::OnHeroStatsChanged(core::HeroBody* hero) {
    // Draws the hero it is given but leaves currentHero alone, so the buttons keep spending on the
    // hero chosen last.
    Refresh(hero);
}

void HeroStatsPanel::Refresh(core::HeroBody* hero) {
    // With nobody to show, the texts, buttons and colours keep their last state.
    if (!hero || !hero->Stats()) return;
    ShowTexts(*hero);
    // The buttons work only while at least one point is unspent; at 0 they are faded and disabled.
    ShowButtons(hero->Stats()->points > 0);
    ShowHighlights(*hero);
}

void HeroStatsPanel::ShowTexts(core::HeroBody& hero) {
    const core::HeroStats& s = *hero.Stats();
    Show(levelText, NumberFormat::ToString(s.level));
    Show(attribute1Text, NumberFormat::ToString(s.strength));
    Show(attribute2Text, NumberFormat::ToString(s.agility));
    Show(attribute3Text, NumberFormat::ToString(s.intellect));
    Show(attribute4Text, NumberFormat::ToString(s.vitality));
    Show(hitPointsText, NumberFormat::Format(s.maxHp, Texts::statNumberFormat));
    Show(damageText, Range(s.damage));
    Show(summaryDamageText, Range(s.damage));
    Show(magicText, Range(s.magic));
    Show(criticalText, Chance(s.critChance));
    Show(dodgeText, Chance(s.dodgeChance));
    Show(experienceText, NumberFormat::ToString(s.xp) + std::string(Texts::experienceSeparator) +
                             NumberFormat::ToString(s.xpToNext));
    // The cast keeps the fraction: 30 of 120 experience fills 0.25 of the bar, where integer
    // division would give 0. A target of 0 shows an empty bar instead of dividing by zero.
    if (experienceBar)
        experienceBar->SetFillAmount(s.xpToNext != 0 ? s.xp / static_cast<float>(s.xpToNext) : 0.0f);
    ShowPoints(s.points);
}

void HeroStatsPanel::ShowPoints(int points) {
    if (!pointsText) return;
    // Chinese is used only when the system language is Simplified Chinese and English is not
    // forced.
    const bool chinese =
        platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified &&
        !core::GameFlags::forceEnglish;
    if (chinese) {
        // The prefix is Chinese text, so the language's font is applied before it is set.
        core::UiUtils::ApplyLanguageFont(pointsText->gameObject());
        pointsText->SetText(std::string(Texts::pointsPrefixChinese) + NumberFormat::ToString(points));
        return;
    }
    pointsText->SetText(std::string(Texts::pointsPrefixEnglish) + NumberFormat::ToString(points));
}

void HeroStatsPanel::ShowButtons(bool usable) {
    for (const auto& button : addPointButtons) {
        if (!button) continue;
        // The image and the button are handled separately, so an object that has only one of them
        // is still updated.
        if (auto* image = button->GetComponent<platform::Image>())
            image->SetColor(usable ? platform::Color::white() : disabledButton);
        if (auto* behaviour = button->GetComponent<platform::Button>()) behaviour->SetEnabled(usable);
    }
}

void HeroStatsPanel::ShowHighlights(core::HeroBody& hero) {
    // Reads the gear's own contribution, not the hero's totals: 12 strength with 0 from gear stays
    // normal, 12 with 3 from gear is highlighted. For the two ranges the lower bound x alone
    // decides.
    const core::GearBonusRecord& g = hero.Stats()->gear;
    Highlight(damageText, g.damage.x > 0.0f, bonusColour, normalColour);
    Highlight(criticalText, g.critChance > 0.0f, bonusColour, normalColour);
    Highlight(magicText, g.magic.x > 0.0f, bonusColour, normalColour);
    Highlight(hitPointsText, g.hp > 0, bonusColour, normalColour);
    Highlight(attribute1Text, g.strength > 0, bonusColour, normalColour);
    Highlight(attribute2Text, g.agility > 0, bonusColour, normalColour);
    Highlight(attribute3Text, g.intellect > 0, bonusColour, normalColour);
    Highlight(attribute4Text, g.vitality > 0, bonusColour, normalColour);
}

// The four handlers take no argument and differ only in the number they pass on, which gives each
// button its own entry in the method table.
void HeroStatsPanel::AddPoint1Pressed() {
    AddPoint(1);
}

void HeroStatsPanel::AddPoint2Pressed() {
    AddPoint(2);
}

void HeroStatsPanel::AddPoint3Pressed() {
    AddPoint(3);
}

void HeroStatsPanel::AddPoint4Pressed() {
    AddPoint(4);
}

void HeroStatsPanel::AddPoint(int attribute) {
    // Before the first hero is chosen there is nobody to spend on.
    if (!currentHero || !heroesRoot) return;
    // The point goes to the object found under heroesRoot by kind name, which need not be the same
    // object as currentHero. Renaming a child there breaks the lookup and ends in the warning
    // below.
    platform::Transform* object = heroesRoot->Find(platform::EnumName(currentHero->HeroKind()));
    auto* hero = object ? object->gameObject()->GetComponent<core::HeroBody>() : nullptr;
    core::HeroStats* stats = hero ? hero->Stats() : nullptr;
    if (!stats) {
        platform::Log::Warning("Hero statistics: no hero object for the current hero");
        return;
    }
    switch (attribute) {
        case 1:
            stats->AddPoint1();
            break;
        case 2:
            stats->AddPoint2();
            break;
        case 3:
            stats->AddPoint3();
            break;
        // Attribute 4 lands here, as would any number outside 1 to 3.
        default:
            stats->AddPoint4();
            break;
    }
    // Raised after the point is added, so listeners read the new values. If that was the last
    // point, this panel's refresh also disables the buttons.
    core::EventHub::RaiseHeroStatsChanged(hero);
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(1.0f), core::SfxPitch(spendPitch), false,
                            0.0f);
    core::EventHub::RaiseStatPointSpent();
    core::NoticeCounter::Change(0, 1);
}

void HeroStatsPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("AddPoint1Pressed", &HeroStatsPanel::AddPoint1Pressed);
    table.Method("AddPoint2Pressed", &HeroStatsPanel::AddPoint2Pressed);
    table.Method("AddPoint3Pressed", &HeroStatsPanel::AddPoint3Pressed);
    table.Method("AddPoint4Pressed", &HeroStatsPanel::AddPoint4Pressed);
}

}  // namespace fern::ui
