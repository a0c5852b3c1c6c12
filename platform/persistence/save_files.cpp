#include "platform/persistence/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/statics.h"

namespace fern::platform {

namespace {

// "-2147483648\n" is the longest text a save file can hold.
constexpr std::size_t kMaxFileSize = 12;
// A temporary file is "." + name + this + six letters or digits chosen by mkostemp.
constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::size_t kTemporaryRandomPart = 6;

std::filesystem::path& RootFolder() {
    static std::filesystem::path root = ".";
    return root;
}

void ResetSaveFiles() {
    RootFolder() = ".";
}

[[maybe_unused]] const bool saveFilesReset = Statics::Register(&ResetSaveFiles);

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// A name must stay one plain file inside the root: no separators, no parent steps, no embedded NUL that the
// system would cut the name at.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

bool CheckName(std::string_view name, std::string_view action) {
    if (IsPlainName(name)) return true;
    Log::Error("Refused to " + std::string(action) + " save file '" + std::string(name) +
               "': the name must be a plain file name inside the save folder");
    return false;
}

std::filesystem::path PathOf(std::string_view name) {
    return RootFolder() / std::string(name);
}

std::string TemporaryPattern(std::string_view name) {
    return "." + std::string(name) + std::string(kTemporaryMarker) + std::string(kTemporaryRandomPart, 'X');
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsTemporaryName(std::string_view file) {
    const std::size_t suffix = kTemporaryMarker.size() + kTemporaryRandomPart;
    if (file.size() <= suffix + 1 || file.front() != '.') return false;
    const std::string_view name = file.substr(1, file.size() - suffix - 1);
    const std::string_view marker = file.substr(file.size() - suffix, kTemporaryMarker.size());
    const std::string_view random = file.substr(file.size() - kTemporaryRandomPart);
    return IsPlainName(name) && marker == kTemporaryMarker &&
           std::all_of(random.begin(), random.end(), IsAsciiAlnum);
}

// A write killed between creating its temporary file and the rename leaves that file behind for good.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (it->symlink_status(typeError).type() != std::filesystem::file_type::regular) continue;
        if (IsTemporaryName(it->path().filename().string())) leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const std::filesystem::path& leftover : leftovers) {
        if (std::filesystem::remove(leftover, error))
            ++removed;
        else
            Log::Warning("Could not remove the interrupted save '" + leftover.string() +
                         "': " + error.message());
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) +
                  " temporary save file(s) left by interrupted writes");
}

std::string Format(int value) {
    std::array<char, kMaxFileSize> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    std::string formatted(text.data(), result.ptr);
    formatted += '\n';
    return formatted;
}

// Only the exact text Save writes is accepted, so a cut-off or edited file is caught instead of misread.
std::optional<int> Parse(std::string_view text) {
    if (text.size() < 2 || text.back() != '\n') return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size() - 1;
    int value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    if (Format(value) != text) return std::nullopt;
    return value;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself survive a power cut.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// Writes the new text beside the target and renames it over, so the old value stays whole until the new one
// is on disk.
bool WriteAtomically(const std::filesystem::path& target, std::string_view name, std::string_view text) {
    std::string temporary = (RootFolder() / TemporaryPattern(name)).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Could not save '" + std::string(name) +
                   "': cannot create a temporary file: " + ErrnoText(errno));
        return false;
    }
    bool done = WriteAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        Log::Error("Could not save '" + std::string(name) + "': " + ErrnoText(error));
        return false;
    }
    // The new value is in place and reads back; only its survival of a power cut is in doubt.
    if (!SyncFolder(RootFolder()))
        Log::Warning("Saved '" + std::string(name) + "', but the save folder could not be synced (" +
                     ErrnoText(errno) + "); a power cut could still bring back the old value");
    return true;
}

}  // namespace

void SaveFiles::SetRoot(const std::filesystem::path& folder) {
    RootFolder() = folder.empty() ? std::filesystem::path(".") : folder;
    std::error_code error;
    std::filesystem::create_directories(RootFolder(), error);
    if (error) {
        Log::Error("Could not create the save folder '" + RootFolder().string() + "': " + error.message());
        return;
    }
    RemoveLeftoverTemporaries(RootFolder());
}

const std::filesystem::path& SaveFiles::Root() {
    return RootFolder();
}

bool SaveFiles::Save(std::string_view name, int value) {
    if (!CheckName(name, "write")) return false;
    return WriteAtomically(PathOf(name), name, Format(value));
}

std::optional<int> SaveFiles::Load(std::string_view name) {
    if (!CheckName(name, "read")) return std::nullopt;
    const std::filesystem::path file = PathOf(name);
    // No following a link out of the folder, and no hanging on a pipe.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            Log::Error("Could not read save file '" + std::string(name) + "': " + ErrnoText(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::array<char, kMaxFileSize + 1> buffer{};
    std::size_t size = 0;
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    while (readable && size < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            readable = got == 0;
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    const auto value = readable ? Parse(std::string_view(buffer.data(), size)) : std::nullopt;
    if (!value) Log::Warning("Save file '" + std::string(name) + "' is damaged; reading it as missing");
    return value;
}

bool SaveFiles::Exists(std::string_view name) {
    if (!CheckName(name, "look up")) return false;
    std::error_code error;
    return std::filesystem::symlink_status(PathOf(name), error).type() == std::filesystem::file_type::regular;
}

bool SaveFiles::Missing(std::string_view name) {
    if (!CheckName(name, "look up")) return false;
    std::error_code error;
    return std::filesystem::symlink_status(PathOf(name), error).type() ==
           std::filesystem::file_type::not_found;
}

}  // namespace fern::platform
