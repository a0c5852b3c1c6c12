/*
 * Counts the CPUs in the calling thread's affinity mask; a failed query counts as one, which rules
 * out spinning.
 */
#include "platform/base/spin_wait.h"

#include <sched.h>

namespace fern::platform {

bool SpinWait::HasAnotherCpu() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0) return false;
    return CPU_COUNT(&cpus) > 1;
}

}  // namespace fern::platform
