#pragma once

#include <string>
#include <string_view>

#include "content/data_record.h"
#include "core/companion_kind.h"
#include "core/hit_effect_kind.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// The seven companion prefabs, one per record of type "companion" in the data files (named by the
// companion prefix and their CompanionKind member name), each with its skeleton data, and the three grade
// badges.
struct CompanionPrefabs {
    // The "skeleton" record whose animations every companion's skeleton carries.
    static constexpr std::string_view sharedSkeleton = "CompanionSkeleton";

    // One companion as the data files give it: its power and how it grows.
    struct Record {
        DataName id;
        core::CompanionKind kind{};
        // The class that acts it out: HealerCompanion, CoinCompanion, StrikerCompanion1 ...
        std::string className;
        platform::Vector2 powerRange;
        float basePower = 0.0f;
        float powerPerLevel = 0.0f;
        int colourIndex = 0;
        int maxLevel = 0;
        // What a striker's blow shows.
        core::HitEffectKind hitEffect = core::HitEffectKind::Slash;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every companion kind has a record, and the shared skeleton is there.
    static void Check(ContentData& data, DataErrors& errors);

    static void RegisterAll();
};

}  // namespace fern::content
