/*
 * Fills the tooltip's widgets from a SkillData built anew on each Show, and sets the hint's
 * visibility in Start from a counter kept in the preferences. The two paths share no state, so
 * Show does not need Start to have run. A missing widget costs a log line and the others are still
 * filled.
 */
#include "core/skill_tooltip.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/checked_prefs.h"
#include "core/hero_type.h"
#include "core/int32.h"
#include "core/keys.h"
#include "core/skill_data.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"

namespace fern::core {

namespace {

constexpr int kHintStarts = 10;
constexpr std::string_view kLevelPrefix = "Lv.";
constexpr std::string_view kLevelFormat = "0";

void SetText(const platform::Ref<platform::Text>& widget, std::string_view role, std::string text) {
    if (!widget) {
        platform::Log::Warning("SkillTooltip: no " + std::string(role) + " text");
        return;
    }
    widget->SetText(std::move(text));
}

}  // namespace

void SkillTooltip::Start() {
    const int starts = CheckedPrefs::GetInt(Keys::skillTooltipStartsKey);
    // Stored counts below ten show the hint: the start that reads 9 is the last one to do so.
    const bool showHint = starts < kHintStarts;
    if (hint) {
        hint->SetActive(showHint);
    } else {
        platform::Log::Warning("SkillTooltip: no hint object");
    }
    // The count advances even when the hint object is missing, and stops being written once it
    // reaches ten.
    if (showHint)
        platform::PlayerPrefs::SetInt(Keys::skillTooltipStartsKey,
                                      WrapToInt32(static_cast<std::int64_t>(starts) + 1));
}

void SkillTooltip::Show(HeroType kind, SkillSlot slot) {
    const SkillData skill(kind, slot);
    SetText(nameText, "name", skill.name);
    SetText(descriptionText, "description", skill.description);
    SetText(levelText, "level",
            std::string(kLevelPrefix) + platform::NumberFormat::Format(skill.level, kLevelFormat));
    UiUtils::SetSpriteByName(icon.get(), skill.key);
}

}  // namespace fern::core
