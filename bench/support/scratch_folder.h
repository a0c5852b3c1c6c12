#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fern::bench {

// A data folder of its own for one benchmark, under the temporary folder and named after this process;
// `Clear` empties it before a run, and it is removed at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                ("fern-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {}
    ~ScratchFolder() { Clear(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    void Clear() const {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string text() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace fern::bench
