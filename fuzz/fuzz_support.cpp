#include "fuzz/fuzz_support.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/base/log.h"

namespace fern::fuzz {

void SilenceLog() {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
}

namespace {

constexpr std::string_view kScratchPrefix = "fern-fuzz-";

// The fuzzer ends a run without the process's exit handlers, so each run clears the folders left by runs
// whose process is gone.
void RemoveLeftovers(const std::filesystem::path& base) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kScratchPrefix)) continue;
        const std::string digits = name.substr(kScratchPrefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto pid = static_cast<pid_t>(std::stol(digits));
        if (::kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), error);
    }
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        // Memory-backed when the machine has it: the stores sync every write, which a disk makes slow.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        RemoveLeftovers(base);
        const std::filesystem::path own = base / (std::string(kScratchPrefix) + std::to_string(::getpid()));
        std::error_code error;
        std::filesystem::remove_all(own, error);
        if (!std::filesystem::create_directories(own, error)) Broken("cannot create a scratch folder");
        return own;
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Broken(std::string_view what) {
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fern::fuzz
