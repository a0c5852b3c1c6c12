/*
 * Keeps one integer per plainly named file in a root folder. Writing is handed to one shared
 * SaveWriter, while name checks, reading, the folder lock and the sweep of leftover temporary
 * files are done here. SetRoot points all of these at a folder; until then the root is the current
 * directory. The calls that take a name first let the writer emit its reports, then refuse an
 * unfit name, and only then look at the writer or the disk. Root, writer, lock and failed-read
 * count are function-local statics, put back by a reset registered with Statics.
 */
#include "platform/persistence/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/persistence/folder_lock.h"
#include "platform/persistence/save_writer.h"

namespace fern::platform {

namespace {

constexpr std::size_t kMaxFileSize = SaveWriter::kMaxFileSize;
// Taken from the writer, so the sweep looks for the same marker and random length that the writer
// defines.
constexpr std::string_view kTemporaryMarker = SaveWriter::kTemporaryMarker;
constexpr std::size_t kTemporaryRandomPart = SaveWriter::kTemporaryRandomPart;

std::filesystem::path& RootFolder() {
    static std::filesystem::path root = ".";
    return root;
}

SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

// Reads that failed since the folder was set, other than of a missing or damaged file.
int& FailedReads() {
    static int failed = 0;
    return failed;
}

FolderLock& Lock() {
    static FolderLock lock;
    return lock;
}

// A test or a process that resets its statics leaves no write behind and no thread running.
void ResetSaveFiles() {
    // The order matters: saves are finished while the writer still has its folder and thread, and
    // the lock goes only after that, so no other process can take the folder with our writes still
    // under way.
    Writer().Flush();
    Writer().Stop();
    Writer().SetFolder(".");
    Lock().Release();
    FailedReads() = 0;
    RootFolder() = ".";
}

[[maybe_unused]] const bool saveFilesReset = Statics::Register(&ResetSaveFiles);

// A name must stay one plain file inside the root: no separators, no parent steps, no embedded NUL that the
// system would cut the name at.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // The length is given because the set itself contains a NUL, at which a plain C string would
    // end.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Two dots are refused anywhere, so "a..b" fails as well as "..".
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

// What holds the name itself (a link is not followed); a status that cannot be read is none of the kinds.
std::filesystem::file_type TypeOf(std::string_view name) {
    std::error_code error;
    return std::filesystem::symlink_status(PathOf(name), error).type();
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Matches a dot, a plain name, the marker and then the random part. Were the marker 5 characters
// and the random part 6, a 16-character file would split into the dot, a name of 4 (16 - 11 - 1),
// the marker from index 5 and the random part from index 10. The size check leaves room for at
// least one character of name.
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
    // Collected first and removed afterwards, so the folder does not change under the iterator.
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from the loop's own error, so one entry whose type cannot be read is skipped
        // without ending the sweep.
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

// Only the exact text Save writes is accepted, so a cut-off or edited file is caught instead of misread.
std::optional<int> Parse(std::string_view text) {
    // The shortest valid text is one digit and the newline. The newline marks the end: "123\n" cut
    // to "12" would still be a number, but is refused for lacking it.
    if (text.size() < 2 || text.back() != '\n') return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size() - 1;
    int value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    // from_chars also takes leading zeros: "007\n" parses as 7, and writing 7 out again shows the
    // difference.
    if (SaveWriter::Text(value) != text) return std::nullopt;
    return value;
}

// Counts and logs a failed read in one place, so Failures and the log agree; a missing or damaged
// file does not come through here.
SaveFiles::Reading Unreadable(std::string_view name, const std::string& reason) {
    ++FailedReads();
    Log::Error("Could not read save file '" + std::string(name) + "': " + reason);
    return {SaveFiles::ReadStatus::Unreadable};
}

}  // namespace

bool SaveFiles::SetRoot(const std::filesystem::path& folder) {
    // The old folder's saves are synced before the leftovers of this one are swept.
    Flush();
    RootFolder() = folder.empty() ? std::filesystem::path(".") : folder;
    Writer().SetFolder(RootFolder().string());
    // The count belongs to the current folder, so it starts again with each SetRoot.
    FailedReads() = 0;
    std::error_code error;
    std::filesystem::create_directories(RootFolder(), error);
    if (error) {
        // A lock still held would be on an earlier folder, which is no longer the root.
        Lock().Release();
        Log::Error("Could not create the save folder '" + RootFolder().string() + "': " + error.message());
        return true;
    }
    // Setting the same root again keeps the lock; taking it anew would release it first and give
    // another process a moment to get in.
    if (Lock().Holds(RootFolder())) {
        RemoveLeftoverTemporaries(RootFolder());
        return true;
    }
    switch (Lock().Take(RootFolder(), error)) {
        case FolderLock::Outcome::Taken:
            RemoveLeftoverTemporaries(RootFolder());
            return true;
        case FolderLock::Outcome::HeldElsewhere:
            Log::Error("The save folder '" + RootFolder().string() + "' is in use by another process");
            return false;
        case FolderLock::Outcome::Failed:
            break;
    }
    // Another process may be writing here: its temporary files are not ours to remove.
    Log::Warning("Could not lock the save folder '" + RootFolder().string() + "' (" + error.message() +
                 "); temporary files of interrupted saves are left in it");
    return true;
}

const std::filesystem::path& SaveFiles::Root() {
    return RootFolder();
}

bool SaveFiles::Save(std::string_view name, int value) {
    Writer().EmitReports();
    if (!CheckName(name, "write")) return false;
    return Writer().Write(name, value);
}

bool SaveFiles::CreateIfMissing(std::string_view name, int value) {
    Writer().EmitReports();
    if (!CheckName(name, "write")) return false;
    // Only a sure not_found lets the file be made: a dangling link has a type of its own, and a
    // status that cannot be read gives none, so both return false.
    return TypeOf(name) == std::filesystem::file_type::not_found && Writer().CreateLater(name, value);
}

bool SaveFiles::Flush() {
    return Writer().Flush();
}

int SaveFiles::Failures() {
    Writer().EmitReports();
    // Write and sync failures are counted by the writer, failed reads here.
    return Writer().Failures() + FailedReads();
}

std::optional<int> SaveFiles::Load(std::string_view name) {
    const Reading reading = Read(name);
    if (reading.status != ReadStatus::Loaded) return std::nullopt;
    return reading.value;
}

// Looks in the writer first, then opens, checks, reads and parses the file. Only the Loaded status
// carries a meaningful value; the others leave it at 0.
SaveFiles::Reading SaveFiles::Read(std::string_view name) {
    Writer().EmitReports();
    if (!CheckName(name, "read")) return {ReadStatus::Unreadable};
    // A file still to be made is not on the disk yet, so its value comes from the writer.
    if (const std::optional<int> pending = Writer().Pending(name)) return {ReadStatus::Loaded, *pending};
    const std::filesystem::path file = PathOf(name);
    // No following a link out of the folder, and no hanging on a pipe.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {ReadStatus::Missing};
        return Unreadable(name, std::generic_category().message(errno));
    }
    struct stat info {};
    // Checked on the open descriptor, so the answer is about the very file that is read, even if
    // the name passes to another meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return Unreadable(name, S_ISREG(info.st_mode) ? std::generic_category().message(error)
                                                      : std::string("it is not a plain file"));
    }
    // One byte more than the largest save, so an overlong file shows as too long instead of
    // passing for its valid beginning.
    std::array<char, kMaxFileSize + 1> buffer{};
    std::size_t size = 0;
    int error = 0;
    // A read may return fewer bytes than asked for, so it goes on until the end of the file, an
    // error or a full buffer.
    while (size < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // Comes before parsing, so text cut short by a read error is reported as unreadable, not as
    // damaged.
    if (error != 0) return Unreadable(name, std::generic_category().message(error));
    const auto value = Parse(std::string_view(buffer.data(), size));
    if (!value) {
        Log::Warning("Save file '" + std::string(name) + "' is damaged; reading it as missing");
        return {ReadStatus::Damaged};
    }
    return {ReadStatus::Loaded, *value};
}

bool SaveFiles::Exists(std::string_view name) {
    Writer().EmitReports();
    if (!CheckName(name, "look up")) return false;
    return Writer().Pending(name) || TypeOf(name) == std::filesystem::file_type::regular;
}

// Not the opposite of Exists: a folder, pipe or link holding the name makes both false, and so
// does a refused name.
bool SaveFiles::Missing(std::string_view name) {
    Writer().EmitReports();
    if (!CheckName(name, "look up")) return false;
    return !Writer().Pending(name) && TypeOf(name) == std::filesystem::file_type::not_found;
}

}  // namespace fern::platform
