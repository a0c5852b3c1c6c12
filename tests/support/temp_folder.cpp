/*
 * Names each folder from the process id and a shared counter, so that test processes running side
 * by side, and several folders within one process, do not collide.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace fern::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const std::string name =
        "fernhollow-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path_ = std::filesystem::temp_directory_path() / name;
    // Clears what an earlier process with the same id may have left behind.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace fern::test
