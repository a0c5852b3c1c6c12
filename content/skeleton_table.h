#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

struct ContentData;

// The animations of every unit's skeleton, one record of type "skeleton" in the data files each: each
// animation's length and the moments its events are keyed at. The bones, slots and skins stay with the
// builders of the units' kinds (`EnemySkeletons`, `HeroSkeletons`, `BattleSkeletons`).
struct SkeletonTable {
    struct Record {
        std::string id;
        std::vector<platform::Animation> animations;
    };

    static void Read(DataRecord& record, ContentData& data);
    // None when no record has that id.
    static const Record* Find(std::string_view id);
    static const Record* FindIn(const ContentData& data, std::string_view id);
    // The record's animations, added to the builder; a skeleton without a record keeps none, with a log
    // line.
    static void AddAnimations(platform::SkeletonDataBuilder& builder, std::string_view id);
};

}  // namespace fern::content
