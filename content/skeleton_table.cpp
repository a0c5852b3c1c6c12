/*
 * Reads the animations of each skeleton record, with their lengths and timed events, and adds them
 * to a skeleton builder on request. Read nests through SkeletonAnimationOf and SkeletonEventOf,
 * one level of the record each. Later a builder's owner calls AddAnimations with an id, which
 * searches the current data through Find and FindIn.
 */
#include "content/skeleton_table.h"

#include <algorithm>
#include <utility>

#include "content/content_data.h"
#include "platform/base/log.h"

namespace fern::content {

namespace {

platform::AnimationEvent SkeletonEventOf(DataRecord& key) {
    // Time and event name are read unconditionally, while the three values after them are optional
    // and keep the event's own defaults when absent.
    platform::AnimationEvent event(key.Float("at"), key.String("event"));
    if (key.Has("int")) event.intValue = key.Int("int");
    if (key.Has("float")) event.floatValue = key.Float("float");
    if (key.Has("text")) event.stringValue = key.String("text");
    // Called after the last field has been asked for, as the animation entry does too.
    key.Finish();
    return event;
}

platform::Animation SkeletonAnimationOf(DataRecord& entry) {
    platform::Animation animation;
    animation.name = entry.String("name");
    animation.duration = entry.Float("length");
    for (DataRecord& key : entry.Records("events"))
        animation.events.push_back(SkeletonEventOf(key));
    entry.Finish();
    return animation;
}

}  // namespace

void SkeletonTable::Read(DataRecord& record, ContentData& data) {
    // The reference stays good only while no other skeleton is appended, which holds for the rest
    // of this function.
    Record& skeleton = data.skeletons.emplace_back();
    skeleton.id = record.String("id");
    for (DataRecord& entry : record.Records("animations")) {
        platform::Animation animation = SkeletonAnimationOf(entry);
        const auto named = [&animation](const platform::Animation& a) { return a.name == animation.name; };
        // Tested before the animation is added, or it would match itself. A second "idle" in one
        // skeleton fails, but "idle" in two skeletons is fine.
        if (std::any_of(skeleton.animations.begin(), skeleton.animations.end(), named))
            entry.Fail(entry.ValueOf("name"), "duplicate animation \"" + animation.name + "\"");
        skeleton.animations.push_back(std::move(animation));
    }
}

const SkeletonTable::Record* SkeletonTable::Find(std::string_view id) {
    return FindIn(ContentData::Current(), id);
}

const SkeletonTable::Record* SkeletonTable::FindIn(const ContentData& data, std::string_view id) {
    const std::vector<Record>& skeletons = data.skeletons;
    const auto found = std::find_if(skeletons.begin(), skeletons.end(),
                                    [id](const Record& skeleton) { return skeleton.id == id; });
    // The first match wins. The pointer leads into data.skeletons, so it must not be kept across a
    // change to that vector.
    return found == skeletons.end() ? nullptr : &*found;
}

void SkeletonTable::AddAnimations(platform::SkeletonDataBuilder& builder, std::string_view id) {
    const Record* skeleton = Find(id);
    if (!skeleton) {
        // A missing record is not fatal: the builder is left as it was and the caller carries on.
        platform::Log::Warning("No skeleton record \"" + std::string(id) + "\" in the data files");
        return;
    }
    for (const platform::Animation& animation : skeleton->animations)
        builder.AddAnimation(animation.name, animation.duration, animation.events);
}

}  // namespace fern::content
