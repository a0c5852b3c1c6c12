#pragma once

#include "platform/base/event.h"

namespace fern::core {

// The stored count of unspent hero points that the badges show. Nothing is cached: every read goes to the
// preferences store.
struct NoticeCounter {
    // The new count, raised before it is stored: listeners use the payload, not Get.
    inline static platform::Event<int> Changed;

    // The stored count, 0 when absent.
    static int Get();
    // count = max(0, stored + add - sub); raised, then stored.
    static void Change(int add, int sub);
};

}  // namespace fern::core
