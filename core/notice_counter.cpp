/*
 * Keeps a single count in the preferences store and announces each change.
 */
#include "core/notice_counter.h"

#include <cstdint>

#include "core/checked_prefs.h"
#include "core/int32.h"
#include "core/keys.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

int NoticeCounter::Get() {
    return CheckedPrefs::GetInt(Keys::heroPointsCountKey);
}

void NoticeCounter::Change(int add, int sub) {
    // Added up in 64 bits so the sum itself cannot overflow: stored 3, add 1, sub 6 gives -2,
    // which becomes 0.
    int value = WrapToInt32(static_cast<std::int64_t>(Get()) + add - sub);
    if (value <= 0) value = 0;
    Changed.Raise(value);
    platform::PlayerPrefs::SetInt(Keys::heroPointsCountKey, value);
}

}  // namespace fern::core
