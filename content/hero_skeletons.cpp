#include "content/hero_skeletons.h"

#include <memory>

#include "content/hero_gear_look.h"
#include "content/skeleton_table.h"
#include "platform/base/enum_names.h"
#include "platform/objects/resources.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

using core::HeroType;
using platform::SkeletonDataBuilder;
using Hero = HeroSkeletons;

namespace {

constexpr std::string_view kSuffix = "Skeleton";

// The body, the kind's moves, then its gear look: the body skins and the gear slots.
std::shared_ptr<const platform::SkeletonData> Build(HeroType kind) {
    SkeletonDataBuilder builder(Hero::Name(kind));
    builder.AddBone("root").AddBone("body", "root", 0.0f, 1.0f);
    SkeletonTable::AddAnimations(builder, Hero::Name(kind));
    auto data = std::make_shared<platform::SkeletonData>(*builder.Build());
    HeroGearLook::AddTo(*data, kind);
    return data;
}

// Made when a scene first shows the kind.
void Register(HeroType kind) {
    platform::Resources::RegisterMade<platform::SkeletonData>(Hero::Name(kind),
                                                              [kind] { return Build(kind); });
}

}  // namespace

std::string HeroSkeletons::Name(HeroType kind) {
    return std::string(platform::EnumName(kind)) + std::string(kSuffix);
}

void HeroSkeletons::RegisterAll() {
    for (const auto& kind : platform::EnumNames<HeroType>::members())
        Register(kind.value);
}

}  // namespace fern::content
