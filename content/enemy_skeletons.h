#pragma once

#include <string_view>

namespace fern::content {

// The skeleton data of the sixteen enemy kinds: one body bone and slot (and the sixteenth kind's crest),
// with the animations and keyed events of the kind's "skeleton" record in the data files.
struct EnemySkeletons {
    // The kind's skeleton data name: "EnemyKind01Skeleton" and so on.
    static std::string_view Name(int kind);

    static void RegisterAll();
};

}  // namespace fern::content
