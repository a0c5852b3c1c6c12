/*
 * Reloads each member's statistics, derives the team level from them, then saves, shows and logs
 * it. The static level is shared by Compute, which sets it, and ShowLevel, which must run
 * afterwards to display the new value.
 */
#include "core/team_level.h"

#include <string>

#include "core/hero_body.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/canvas/text.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"

namespace fern::core {

namespace {

constexpr int kHeroesPerLevel = 3;

}  // namespace

void TeamLevel::Compute(const std::vector<platform::Ref<platform::GameObject>>& members) {
    int sum = 0;
    for (const platform::Ref<platform::GameObject>& member : members)
        sum += ReloadLevel(member);
    // The divisor stays three for smaller teams and the fraction is dropped: levels 5, 4 and 1
    // give 10 / 3 = 3, a lone level 5 gives 1.
    const int computed = sum / kHeroesPerLevel;
    // Saved before the minimum is applied, so the preference can hold 0 while level is 1.
    platform::PlayerPrefs::SetInt(Keys::teamLevelKey, computed);
    level = computed <= 1 ? 1 : computed;
    ShowLevel();
    platform::Log::Info(std::string(logText) + platform::NumberFormat::ToString(level));
}

void TeamLevel::Touch() {}

int TeamLevel::ReloadLevel(const platform::Ref<platform::GameObject>& member) {
    if (!member) return 0;
    auto* hero = member->GetComponent<HeroBody>();
    if (!hero) return 0;
    return hero->ReloadStats().level;
}

void TeamLevel::ShowLevel() {
    platform::GameObject* label = platform::GameObject::Find(labelObject);
    if (!label) return;
    if (auto* text = label->GetComponent<platform::Text>())
        text->SetText(platform::NumberFormat::ToString(level));
}

void TeamLevel::RestoreProcessStart() {
    level = 0;
}

}  // namespace fern::core
