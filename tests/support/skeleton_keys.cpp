/*
 * Finds an animation in a loaded skeleton and reads an event's time or the whole duration from it.
 * A missing skeleton or animation becomes a test failure and a zero result, so callers never
 * handle a null.
 */
#include "tests/support/skeleton_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/objects/resources.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::test {

namespace {

const platform::Animation* SkeletonKeysAnimation(std::string_view skeleton, std::string_view animation) {
    const auto data = platform::Resources::Load<platform::SkeletonData>(std::string(skeleton));
    const platform::Animation* found = data ? data->FindAnimation(animation) : nullptr;
    EXPECT_NE(found, nullptr) << skeleton << " has no animation " << animation;
    return found;
}

}  // namespace

float KeyTime(std::string_view skeleton, std::string_view animation, std::string_view event, int nth) {
    if (const platform::Animation* found = SkeletonKeysAnimation(skeleton, animation)) {
        // The count drops only on a name match, because && stops at the first false operand. With
        // nth 1, the first match lowers it to 0 and the second returns its time.
        for (const platform::AnimationEvent& key : found->events)
            if (key.name == event && nth-- == 0) return key.time;
    }
    // Also reached when the animation itself is missing, which then reports two failures.
    ADD_FAILURE() << animation << " of " << skeleton << " keys too few " << event;
    return 0.0f;
}

float AnimationLength(std::string_view skeleton, std::string_view animation) {
    const platform::Animation* found = SkeletonKeysAnimation(skeleton, animation);
    return found ? found->duration : 0.0f;
}

}  // namespace fern::test
