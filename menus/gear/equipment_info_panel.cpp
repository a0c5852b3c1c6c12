/*
 * Fills the item tooltip in one pass: title, main statistic, further lines, footer. MainLine
 * chooses which statistic leads and reports it through lineType, and BuildStatLines uses that to
 * leave the same statistic out of the list below. The list makes the panel taller line by line,
 * starting from the size measured in Awake. The level is the caller's, or the current stage's when
 * useStageLevel is set, and both the main line and the list resolve it through LevelFor.
 */
#include "menus/gear/equipment_info_panel.h"

#include <cstddef>
#include <string>

#include "core/equipment_item.h"
#include "core/game_state.h"
#include "core/hero_type.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::NumberFormat;

namespace {

constexpr int kInfoHpPerStep = 5;
constexpr int kInfoXpPerLevel = 5;
// More allowed kinds than this reads as "every hero".
constexpr std::size_t kAllHeroesAbove = 3;
constexpr int kLineDamage = 0;
constexpr int kLineHitPoints = 1;
constexpr int kLineMagic = 3;

// Hero kinds not named here get the magic range in MainLine.
bool UsesDamage(core::HeroType heroKind) {
    return heroKind == core::HeroType::Hero1 || heroKind == core::HeroType::Hero2 ||
           heroKind == core::HeroType::Hero4;
}

std::string Range(float low, float high, std::string_view separator) {
    return NumberFormat::Format(low, "0") + std::string(separator) + NumberFormat::Format(high, "0");
}

}  // namespace

void EquipmentInfoPanel::Awake() {
    panelRect = dynamic_cast<platform::RectTransform*>(transform());
    // Measured once, before any line is added. BuildStatLines returns to this size on each call;
    // without it the panel would keep growing from item to item.
    if (panelRect) baseSize = panelRect->sizeDelta();
}

void EquipmentInfoPanel::Show(core::EquipmentItem* item, int level) {
    if (!item) {
        platform::Log::Warning("EquipmentInfoPanel: no item to show");
        return;
    }
    // Has to come before BuildFooter, which prints item.power.
    item->ComputePower();
    ApplyLanguage();
    // Set before BuildStatLines runs, because that method takes the level step from shownItem and
    // not from a parameter.
    shownItem = item;
    const int shownLevel = LevelFor(level);
    const std::string suffix =
        shownLevel >= 1 ? std::string(Texts::valuePrefix) + std::to_string(shownLevel) : std::string();
    if (titleText) {
        titleText->SetText(item->displayName + std::string(Texts::titleSeparator) + suffix);
        if (item->rarity >= 0 && static_cast<std::size_t>(item->rarity) < rarityColours.size()) {
            titleText->SetColor(rarityColours[static_cast<std::size_t>(item->rarity)]);
        } else {
            platform::Log::Warning("EquipmentInfoPanel: no colour for rarity " +
                                   std::to_string(item->rarity) + "; the title stays white");
            titleText->SetColor(platform::Color::white());
        }
    }
    int lineType = kLineHitPoints;
    const std::string main = MainLine(*item, shownLevel, lineType);
    if (mainStatText) mainStatText->SetText(main);
    // The caller's level goes in, not shownLevel, because BuildStatLines applies LevelFor itself.
    BuildStatLines(lineType, item->stats, level);
    if (footerText) footerText->SetText(BuildFooter(*item));
}

std::string EquipmentInfoPanel::MainLine(const core::EquipmentItem& item, int level, int& lineType) const {
    const core::GearBonusRecord& s = item.stats;
    const int step = item.LevelStep();
    if (item.kind != 0) {
        lineType = kLineHitPoints;
        // Level 3 with step 2 and 10 hit points gives 3 * 5 * 2 + 10 = 40.
        return NumberFormat::Format(level * kInfoHpPerStep * step + s.hp, Texts::itemStatFormat) +
               hitPointsLabel.text;
    }
    // An empty hero list is only logged; the test below then skips front(), which needs an
    // element, and the item falls through to the magic range.
    if (item.allowedHeroes.empty())
        platform::Log::Warning("EquipmentInfoPanel: '" + item.displayName +
                               "' names no hero; shown as a magic weapon");
    // Both ends of the range move by the same amount: at level 3 and step 2, a range of 4 to 7
    // becomes 10 to 13.
    const auto grown = static_cast<float>(level * step);
    // The first allowed hero alone decides between damage and magic, whatever the others use.
    if (!item.allowedHeroes.empty() && UsesDamage(item.allowedHeroes.front())) {
        lineType = kLineDamage;
        return Range(grown + s.damage.x, grown + s.damage.y, Texts::rangeSeparator);
    }
    lineType = kLineMagic;
    return Range(grown + s.magic.x, grown + s.magic.y, Texts::rangeSeparator);
}

void EquipmentInfoPanel::ApplyLanguage() {
    if (platform::Application::systemLanguage() != platform::SystemLanguage::ChineseSimplified) return;
    // The text is overwritten, so the English default is gone after the first call; later calls
    // copy the same text again.
    for (Label* label : Labels())
        label->text = label->chinese;
}

void EquipmentInfoPanel::BuildStatLines(int lineType, const core::GearBonusRecord& s, int level) {
    // AddLine appends to the text and adds to the height, so both are put back before the first
    // line.
    if (statLinesText) statLinesText->SetText({});
    if (panelRect) panelRect->SetSizeDelta(baseSize);
    const int shownLevel = LevelFor(level);
    const int step = shownItem ? shownItem->LevelStep() : core::EquipmentItem::LevelStepOf(0);
    // Growth for the four attributes: level 3, step 2 and a strength of 4 show 10. An attribute
    // below 1 gets no line, so the level never adds one the item lacks.
    const auto grown = [&](int value) {
        return NumberFormat::Format(shownLevel * step + value, Texts::itemStatFormat);
    };
    // Damage, magic, hit points and critical chance appear in this list as the item's own figures,
    // without the level growth that the main line gets.
    if (lineType != kLineDamage && s.damage.y > 0.0f)
        AddLine(NumberFormat::Format(s.damage.x, Texts::itemStatFormat) + std::string(Texts::rangeSeparator) +
                NumberFormat::Format(s.damage.y, "0"));
    if (lineType != kLineMagic && s.magic.y > 0.0f)
        AddLine(NumberFormat::Format(s.magic.x, Texts::itemStatFormat) +
                std::string(Texts::magicRangeSeparator) + NumberFormat::Format(s.magic.y, "0"));
    if (lineType != kLineHitPoints && s.hp >= 1)
        AddLine(NumberFormat::Format(s.hp, Texts::itemStatFormat) + hitPointsLabel.text);
    if (s.critChance > 0.0f)
        AddLine(NumberFormat::Format(s.critChance, Texts::itemChanceFormat) +
                std::string(Texts::percentSuffix) + criticalLabel.text);
    // Grows by 5 per level and ignores the level step: level 3 with a bonus of 2.5 makes 17.5
    // before formatting.
    if (s.xpBonus > 0.0f)
        AddLine(NumberFormat::Format(static_cast<float>(shownLevel * kInfoXpPerLevel) + s.xpBonus,
                                     Texts::itemChanceFormat) +
                std::string(Texts::percentSuffix) + experienceLabel.text);
    if (s.strength >= 1) AddLine(grown(s.strength) + attributeLabel1.text);
    if (s.agility >= 1) AddLine(grown(s.agility) + attributeLabel2.text);
    if (s.intellect >= 1) AddLine(grown(s.intellect) + attributeLabel3.text);
    if (s.vitality >= 1) AddLine(grown(s.vitality) + attributeLabel4.text);
}

// The first line goes in without a line break. Three lines make the panel 3 * 44 = 132 units
// taller, and the height grows even when there is no text object.
void EquipmentInfoPanel::AddLine(const std::string& line) {
    if (statLinesText) {
        const std::string& text = statLinesText->text();
        statLinesText->SetText(text.empty() ? line : text + "\n" + line);
    }
    if (panelRect) {
        platform::Vector2 size = panelRect->sizeDelta();
        size.y += lineHeight;
        panelRect->SetSizeDelta(size);
    }
}

std::string EquipmentInfoPanel::BuildFooter(const core::EquipmentItem& item) const {
    const Label* kinds[] = {&heroKindLabel1, &heroKindLabel2, &heroKindLabel3, &heroKindLabel4};
    std::string footer = usableByLabel.text;
    if (item.allowedHeroes.size() > kAllHeroesAbove) {
        footer += allHeroesLabel.text;
    } else {
        // The named hero kinds have to be numbered 1 to 4: kind 1 reads index 0 and kind 4 reads
        // index 3. The Has test keeps values without a name away from the array.
        for (core::HeroType hero : item.allowedHeroes)
            if (platform::EnumNames<core::HeroType>::Has(hero))
                footer += kinds[static_cast<std::size_t>(static_cast<int>(hero) - 1)]->text;
    }
    return footer + "\n" + powerLabel.text + NumberFormat::Format(item.power, Texts::powerFormat);
}

// A panel with useStageLevel set needs a current stage before it shows an item.
int EquipmentInfoPanel::LevelFor(int level) const {
    return useStageLevel ? core::GameState::currentStage->level : level;
}

// ApplyLanguage reaches labels only through this list, so a new label has to be added here or it
// keeps its default text on a Chinese device.
std::vector<EquipmentInfoPanel::Label*> EquipmentInfoPanel::Labels() {
    return {&hitPointsLabel,  &criticalLabel,   &experienceLabel, &attributeLabel1, &attributeLabel2,
            &attributeLabel3, &attributeLabel4, &usableByLabel,   &heroKindLabel1,  &heroKindLabel2,
            &heroKindLabel3,  &heroKindLabel4,  &allHeroesLabel,  &powerLabel};
}

}  // namespace fern::ui
