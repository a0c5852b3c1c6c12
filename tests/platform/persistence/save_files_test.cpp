#include "platform/persistence/save_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/folder_lock.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_moments.h"
#include "tests/support/temp_folder.h"

namespace {

// Set by a test to make every sync of a folder fail, as a faulty disk or file system would.
std::atomic<bool> failFolderSyncs{false};
// Set by a test to make every sync of a file fail.
std::atomic<bool> failFileSyncs{false};
// Set by a test to hold every sync of a file until it is cleared, as a slow disk would; the syncs begun so
// far are counted, so a test can tell when the writer is held.
std::atomic<bool> holdFileSyncs{false};
std::atomic<int> fileSyncs{0};

}  // namespace

// Stands in for the C library's fsync in this test program, so a fault or a slow disk can be injected where
// a save file or the save folder is synced; every other call goes straight to the system.
extern "C" int fsync(int fd) {
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (failFolderSyncs && known && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    if (known && S_ISREG(info.st_mode)) {
        if (failFileSyncs) {
            errno = EIO;
            return -1;
        }
        fileSyncs.fetch_add(1);
        fileSyncs.notify_all();
        holdFileSyncs.wait(true);
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace fern::platform {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

// Every entry below `folder`, relative to it, but the folder's lock file.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == FolderLock::kFileName) continue;
        entries.insert(fs::relative(entry.path(), folder).string());
    }
    return entries;
}

// Holds the writer in the sync of its next file until released, and waits until it is held there.
class HeldDisk {
public:
    HeldDisk() : before_(fileSyncs.load()) { holdFileSyncs = true; }
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;
    ~HeldDisk() { Release(); }

    void WaitUntilHeld() const {
        for (int seen = fileSyncs.load(); seen == before_; seen = fileSyncs.load())
            fileSyncs.wait(seen);
    }
    void Release() {
        holdFileSyncs = false;
        holdFileSyncs.notify_all();
    }
    int syncsSince() const { return fileSyncs.load() - before_; }

private:
    int before_;
};

class SaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        log_.Install();
        SaveFiles::SetRoot(root_);
    }
    void TearDown() override {
        ResetStatics();
        log_.Remove();
    }

    const test::TempFolder temp_;
    const fs::path folder_ = temp_.path();
    const fs::path root_ = folder_ / "saves";
    test::LogCapture log_;
};

TEST_F(SaveFilesTest, ValuesRoundTripAsDecimalText) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {{0, "0\n"},
                          {1, "1\n"},
                          {-1, "-1\n"},
                          {4096, "4096\n"},
                          {INT_MIN, "-2147483648\n"},
                          {INT_MAX, "2147483647\n"}};
    for (const Case& saved : cases) {
        SCOPED_TRACE(saved.text);
        ASSERT_TRUE(SaveFiles::Save("stage", saved.value));
        ASSERT_TRUE(SaveFiles::Flush());
        EXPECT_TRUE(SaveFiles::Exists("stage"));
        EXPECT_EQ(SaveFiles::Load("stage"), saved.value);
        EXPECT_EQ(ReadBytes(root_ / "stage"), saved.text);
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveFilesTest, MissingFileReadsAsMissingWithoutALogLine) {
    EXPECT_FALSE(SaveFiles::Exists("stage"));
    EXPECT_EQ(SaveFiles::Load("stage"), std::nullopt);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveFilesTest, OverwriteReplacesTheValueAndLeavesNoTemporaryFiles) {
    ASSERT_TRUE(SaveFiles::Save("stage", 1));
    ASSERT_TRUE(SaveFiles::Save("other", 5));
    ASSERT_TRUE(SaveFiles::Save("stage", 2));
    ASSERT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(SaveFiles::Load("stage"), 2);
    EXPECT_EQ(SaveFiles::Load("other"), 5);
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"other", "stage"}));
}

// Only the wait for the disk is left to the sync thread: a save that returns is in the file, and a read goes
// to the file, so one changed behind the game's back reads as it now stands.
TEST_F(SaveFilesTest, SaveIsInTheFileWhenItReturnsWhileTheDiskWaitsAndReadsGoToTheFile) {
    ASSERT_TRUE(SaveFiles::Save("stage", 1));
    ASSERT_TRUE(SaveFiles::Flush());
    HeldDisk disk;
    ASSERT_TRUE(SaveFiles::Save("stage", 2));
    ASSERT_TRUE(SaveFiles::Save("fresh", 4));
    disk.WaitUntilHeld();

    EXPECT_EQ(ReadBytes(root_ / "stage"), "2\n");
    EXPECT_EQ(ReadBytes(root_ / "fresh"), "4\n");
    WriteBytes(root_ / "fresh", "9\n");
    EXPECT_EQ(SaveFiles::Load("fresh"), 9);
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"fresh", "stage"}));

    disk.Release();
    ASSERT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(SaveFiles::Load("stage"), 2);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveFilesTest, SavesOfOneNameWhileTheDiskIsBusyAreSyncedOnceWithTheLastValue) {
    HeldDisk disk;
    ASSERT_TRUE(SaveFiles::Save("coins", 0));
    disk.WaitUntilHeld();
    for (int coins = 1; coins <= 100; ++coins) {
        ASSERT_TRUE(SaveFiles::Save("coins", coins));
        ASSERT_EQ(ReadBytes(root_ / "coins"), std::to_string(coins) + "\n");
    }

    disk.Release();
    ASSERT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(disk.syncsSince(), 2) << "the first save and one for the hundred saves after it";
    EXPECT_EQ(ReadBytes(root_ / "coins"), "100\n");
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"coins"}));
}

// A first boot's files cost the game's thread no wait: a file made where nothing holds the name reads back
// at once, is whole in its file after a flush and is never synced; a name held by anything is left as it
// is; a save of the name made before the file is made is what stays.
TEST_F(SaveFilesTest, AFileMadeWhereTheNameIsFreeReadsBackAtOnceAndIsNeverSynced) {
    ASSERT_TRUE(SaveFiles::Flush());
    const int syncs = fileSyncs.load();
    WriteBytes(root_ / "kept", "7\n");
    fs::create_directory(root_ / "folder");

    EXPECT_TRUE(SaveFiles::CreateIfMissing("energy", 100));
    EXPECT_FALSE(SaveFiles::CreateIfMissing("energy", 50));
    EXPECT_FALSE(SaveFiles::CreateIfMissing("kept", 1));
    EXPECT_FALSE(SaveFiles::CreateIfMissing("folder", 1));
    EXPECT_TRUE(SaveFiles::CreateIfMissing("counter", 0));
    EXPECT_EQ(SaveFiles::Load("energy"), 100);
    EXPECT_TRUE(SaveFiles::Exists("energy"));
    EXPECT_FALSE(SaveFiles::Missing("energy"));
    ASSERT_TRUE(SaveFiles::Save("counter", 2));
    ASSERT_TRUE(SaveFiles::Flush());

    EXPECT_EQ(ReadBytes(root_ / "energy"), "100\n");
    EXPECT_EQ(ReadBytes(root_ / "counter"), "2\n");
    EXPECT_EQ(ReadBytes(root_ / "kept"), "7\n");
    EXPECT_TRUE(fs::is_directory(root_ / "folder"));
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"counter", "energy", "folder", "kept"}));
    EXPECT_EQ(fileSyncs.load(), syncs + 1);
    EXPECT_TRUE(log_.lines().empty());
}

// Another process may take the name between the look and the making: its file is not replaced.
TEST_F(SaveFilesTest, AFileTakenByAnotherProcessBeforeItIsMadeIsLeftAsItIs) {
    HeldDisk disk;
    ASSERT_TRUE(SaveFiles::Save("stage", 1));
    disk.WaitUntilHeld();
    ASSERT_TRUE(SaveFiles::CreateIfMissing("gems", 3));
    WriteBytes(root_ / "gems", "40\n");
    EXPECT_EQ(SaveFiles::Load("gems"), 3);
    disk.Release();
    ASSERT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(SaveFiles::Load("gems"), 40);
    EXPECT_EQ(ReadBytes(root_ / "gems"), "40\n");
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"gems", "stage"}));
    EXPECT_TRUE(log_.lines().empty());
}

// A value the file already holds, as this process put it there, is not written or synced again; a file
// changed behind the game's back is.
TEST_F(SaveFilesTest, ASaveOfTheValueTheFileHoldsWritesNothingUnlessTheFileChanged) {
    ASSERT_TRUE(SaveFiles::Save("stage", 5));
    ASSERT_TRUE(SaveFiles::Flush());
    struct stat before {};
    ASSERT_EQ(::stat((root_ / "stage").c_str(), &before), 0);
    const int syncs = fileSyncs.load();

    ASSERT_TRUE(SaveFiles::Save("stage", 5));
    ASSERT_TRUE(SaveFiles::Flush());
    struct stat after {};
    ASSERT_EQ(::stat((root_ / "stage").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fileSyncs.load(), syncs);

    WriteBytes(root_ / "stage", "6\n");
    ASSERT_TRUE(SaveFiles::Save("stage", 5));
    EXPECT_EQ(ReadBytes(root_ / "stage"), "5\n");
}

// The child is forked with this process's sync thread running: it starts one of its own.
TEST_F(SaveFilesTest, FailedWriteKeepsTheOldValueWhole) {
    ASSERT_TRUE(SaveFiles::Save("stage", 7));
    ASSERT_TRUE(SaveFiles::Flush());
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Files may not grow past two bytes: the new value cannot be written in full.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2, 2};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = SaveFiles::Save("stage", 123456);
        const bool reported = log_.lines().size() == 1 && log_.Contains("Could not save 'stage'") &&
                              log_.Contains("keeps its old value");
        const bool flushed = SaveFiles::Flush();
        const bool oldValue = SaveFiles::Load("stage") == 7;
        ::_exit(!saved && reported && flushed && oldValue ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "the save should have failed at once with one log line and the old value read back";
    EXPECT_EQ(SaveFiles::Load("stage"), 7);
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"stage"}));
}

TEST_F(SaveFilesTest, TemporaryFileLeftByACrashedWriteGoesWhenTheFolderOpens) {
    ASSERT_TRUE(SaveFiles::Save("stage", 7));
    ASSERT_TRUE(SaveFiles::Flush());
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The write outgrows the file size limit and the system kills the process in the middle of it.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{2, 2};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveFiles::Save("stage", 123456);
        SaveFiles::Flush();
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(Entries(root_).size(), 2u) << "the crash should have left its temporary file";

    SaveFiles::SetRoot(root_);
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"stage"}));
    EXPECT_EQ(SaveFiles::Load("stage"), 7);
    EXPECT_TRUE(log_.Contains("Removed 1 temporary save file"));
}

TEST_F(SaveFilesTest, OpeningTheFolderRemovesOnlyTemporaryFilesOfInterruptedWrites) {
    fs::create_directories(root_);
    const std::set<std::string> leftovers{".stage.tmp-a1B2c3", ".coins.tmp-XXXXXX", ".x.tmp-000000"};
    const std::set<std::string> kept{"stage",
                                     ".stage.tmp-abc",
                                     ".stage.tmp-abcdefg",
                                     "stage.tmp-abcdef",
                                     ".stage.tmp-ab-cde",
                                     "..tmp-abcdef",
                                     ".stage.tmp-abcdef.bak",
                                     "prefs.sqlite"};
    for (const std::string& name : leftovers)
        WriteBytes(root_ / name, "1");
    for (const std::string& name : kept)
        WriteBytes(root_ / name, "1");
    fs::create_directory(root_ / ".folder.tmp-abcdef");
    WriteBytes(folder_ / "outside", "1");
    fs::create_symlink(folder_ / "outside", root_ / ".link.tmp-abcdef");

    SaveFiles::SetRoot(root_);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_))
        names.insert(entry.path().filename().string());
    std::set<std::string> expected = kept;
    expected.insert(FolderLock::kFileName);
    expected.insert(".folder.tmp-abcdef");
    expected.insert(".link.tmp-abcdef");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadBytes(folder_ / "outside"), "1");
}

TEST_F(SaveFilesTest, FailedFolderSyncAfterTheRenameStillReportsTheWrite) {
    ASSERT_TRUE(SaveFiles::Save("stage", 1));
    ASSERT_TRUE(SaveFiles::Flush());
    failFolderSyncs = true;
    const bool saved = SaveFiles::Save("stage", 2);
    const bool flushed = SaveFiles::Flush();
    failFolderSyncs = false;

    EXPECT_TRUE(saved);
    EXPECT_TRUE(flushed);
    EXPECT_EQ(SaveFiles::Load("stage"), 2);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log_.Contains("Saved 'stage'")) << log_.Text();
    EXPECT_FALSE(log_.Contains("Could not")) << log_.Text();
}

TEST_F(SaveFilesTest, OnlyANameNothingHoldsIsMissing) {
    fs::create_directories(root_);
    WriteBytes(root_ / "file", "1\n");
    fs::create_symlink(root_ / "file", root_ / "link");
    fs::create_symlink(root_ / "nowhere", root_ / "dangling");
    ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0600), 0);
    fs::create_directory(root_ / "folder");
    struct Case {
        const char* name;
        bool missing;
        bool exists;
    };
    const Case cases[] = {{"absent", true, false},    {"file", false, true},  {"link", false, false},
                          {"dangling", false, false}, {"pipe", false, false}, {"folder", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFiles::Missing(c.name), c.missing);
        EXPECT_EQ(SaveFiles::Exists(c.name), c.exists);
    }
}

TEST_F(SaveFilesTest, NamesThatWouldLeaveTheFolderAreRefused) {
    fs::create_directories(root_ / "a");
    const std::string names[] = {"",
                                 ".",
                                 "..",
                                 "../x",
                                 "../saves/x",
                                 "a/b",
                                 "a\\b",
                                 "a/../x",
                                 "x..",
                                 (folder_ / "abs").string(),
                                 std::string("x\0y", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log_.Clear();
        EXPECT_FALSE(SaveFiles::Save(name, 1));
        EXPECT_EQ(SaveFiles::Load(name), std::nullopt);
        EXPECT_FALSE(SaveFiles::Exists(name));
        ASSERT_EQ(log_.lines().size(), 3u);
        for (const test::LogCapture::Line& line : log_.lines())
            EXPECT_EQ(line.level, LogLevel::Error);
    }
    EXPECT_EQ(Entries(folder_), (std::set<std::string>{"saves", "saves/a"}));
}

TEST_F(SaveFilesTest, DamagedFileReadsAsMissingAndIsLeftUntouched) {
    const std::string contents[] = {"",
                                    "12",
                                    "12\n\n",
                                    "abc\n",
                                    " 12\n",
                                    "12 \n",
                                    "+12\n",
                                    "012\n",
                                    "-0\n",
                                    "0x10\n",
                                    "1.5\n",
                                    "12\r\n",
                                    "2147483648\n",
                                    "-2147483649\n",
                                    "1\n2\n",
                                    std::string("1\0\n", 3),
                                    std::string(100, '1') + "\n"};
    for (const std::string& content : contents) {
        SCOPED_TRACE(content);
        log_.Clear();
        WriteBytes(root_ / "stage", content);
        EXPECT_EQ(SaveFiles::Load("stage"), std::nullopt);
        EXPECT_TRUE(SaveFiles::Exists("stage"));
        EXPECT_EQ(ReadBytes(root_ / "stage"), content);
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log_.lines()[0].text.find("stage"), std::string::npos);
    }
}

TEST_F(SaveFilesTest, LinkOutOfTheFolderIsNotFollowed) {
    WriteBytes(folder_ / "outside", "5\n");
    fs::create_symlink(folder_ / "outside", root_ / "stage");
    EXPECT_EQ(SaveFiles::Load("stage"), std::nullopt);
    EXPECT_FALSE(SaveFiles::Exists("stage"));
}

TEST_F(SaveFilesTest, RootIsTheCurrentFolderUntilSetAndSetRootCreatesIt) {
    ResetStatics();
    EXPECT_EQ(SaveFiles::Root(), fs::path("."));

    const fs::path deep = folder_ / "deep" / "er";
    SaveFiles::SetRoot(deep);
    EXPECT_EQ(SaveFiles::Root(), deep);
    EXPECT_TRUE(fs::is_directory(deep));
    ASSERT_TRUE(SaveFiles::Save("stage", 3));
    ASSERT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(ReadBytes(deep / "stage"), "3\n");
}

// A small file system of its own, mounted for a test (root only): a full disk or a read-only folder.
class ScratchMount {
public:
    // No mount without options.
    ScratchMount(const fs::path& at, const char* options) : at_(at) {
        fs::create_directories(at_);
        mounted_ = options && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options) == 0;
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;
    ~ScratchMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool MakeReadOnly() const {
        return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

// Fills the file system holding `folder` until a write no longer fits.
void FillDisk(const fs::path& folder) {
    const int fd = ::open((folder / "ballast").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

// Each obstacle is made after "stage" was saved as 7; the save of 8 must fail at once with one log line
// naming the file and the reason, and leave what was there.
TEST_F(SaveFilesTest, ASaveThatCannotBeMadeIsFalseWithOneLineAndKeepsTheOldValue) {
    struct Case {
        const char* name;
        // Makes the obstacle in the folder; false when this machine cannot make it (the reason is given).
        std::function<bool(const fs::path& folder, const ScratchMount& mount)> make;
        // Empty for "any reason".
        const char* reason;
        bool oldFileStays;
        // Made on a small file system of its own (a tmpfs mount, root only).
        bool ownDisk;
    };
    const bool root = ::geteuid() == 0;
    const Case cases[] = {
        {"folder",
         [](const fs::path& at, const ScratchMount&) {
             fs::remove(at / "stage");
             return fs::create_directory(at / "stage");
         },
         "a folder holds its name", false, false},
        {"pipe",
         [](const fs::path& at, const ScratchMount&) {
             fs::remove(at / "stage");
             return ::mkfifo((at / "stage").c_str(), 0600) == 0;
         },
         "a pipe holds its name", false, false},
        {"link",
         [](const fs::path& at, const ScratchMount&) {
             fs::remove(at / "stage");
             fs::create_symlink(at / "elsewhere", at / "stage");
             return true;
         },
         "a symbolic link holds its name", false, false},
        {"read-only folder",
         [](const fs::path& at, const ScratchMount& mount) {
             // Root writes through a folder's permissions, but not into a read-only file system.
             return ::geteuid() == 0 ? mount.MakeReadOnly() : ::chmod(at.c_str(), 0500) == 0;
         },
         "", true, root},
        {"full disk",
         [](const fs::path& at, const ScratchMount&) {
             FillDisk(at);
             return true;
         },
         "No space left on device", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / ("case-" + std::string(c.name));
        const ScratchMount mount(folder, c.ownDisk ? "size=64k" : nullptr);
        if (c.ownDisk && !mount.mounted()) {
            std::cout << "[  SKIPPED ] " << c.name
                      << ": needs a small file system of its own (a tmpfs mount)\n";
            continue;
        }
        ASSERT_TRUE(SaveFiles::SetRoot(folder));
        ASSERT_TRUE(SaveFiles::Save("stage", 7));
        ASSERT_TRUE(SaveFiles::Flush());
        if (!c.make(folder, mount)) {
            std::cout << "[  SKIPPED ] " << c.name << ": this machine cannot make it\n";
            continue;
        }
        const auto before = Entries(folder);
        log_.Clear();

        EXPECT_FALSE(SaveFiles::Save("stage", 8));
        ASSERT_EQ(log_.lines().size(), 1u) << log_.Text();
        EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log_.Contains("Could not save 'stage' in '" + folder.string() + "'")) << log_.Text();
        EXPECT_TRUE(log_.Contains(c.reason)) << log_.Text();
        EXPECT_EQ(Entries(folder), before) << "nothing is left behind";
        if (c.oldFileStays) {
            EXPECT_EQ(ReadBytes(folder / "stage"), "7\n");
            EXPECT_EQ(SaveFiles::Load("stage"), 7);
        }
        EXPECT_TRUE(SaveFiles::Flush());
        ::chmod(folder.c_str(), 0700);
        SaveFiles::SetRoot(root_);
    }
}

// Killed outright the moment a save returns, again and again: each value is there when the folder is opened
// again, and no temporary file is left.
TEST_F(SaveFilesTest, AChildKilledTheMomentASaveReturnsKeepsTheValue) {
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            if (SaveFiles::Save("coins", round * 111)) ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save failed";
        ResetStatics();
        SaveFiles::SetRoot(root_);
        EXPECT_EQ(SaveFiles::Load("coins"), round * 111);
        EXPECT_EQ(Entries(root_), (std::set<std::string>{"coins"}));
    }
}

// A child saves rising values under three names and tells each one that returned through a pipe; it is
// killed after a number of them. Every file then holds a whole value, at least the last one told.
TEST_F(SaveFilesTest, AKillDuringALongRunOfSavesLeavesOnlyWholeValues) {
    constexpr const char* kNames[] = {"coins", "gems", "energy"};
    for (const int saves : {1, 10, 100, 1000}) {
        SCOPED_TRACE(saves);
        int tell[2];
        ASSERT_EQ(::pipe(tell), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(tell[0]);
            for (int value = 1;; ++value) {
                if (!SaveFiles::Save(kNames[value % 3], value)) ::_exit(1);
                if (::write(tell[1], &value, sizeof value) != sizeof value) ::_exit(1);
            }
        }
        ::close(tell[1]);
        int told[3] = {0, 0, 0};
        int value = 0;
        for (int got = 0; got < saves && ::read(tell[0], &value, sizeof value) == sizeof value; ++got)
            told[value % 3] = value;
        ::kill(child, SIGKILL);
        ::close(tell[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving";

        ResetStatics();
        SaveFiles::SetRoot(root_);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kNames[i]);
            if (told[i] == 0) continue;
            const std::string text = ReadBytes(root_ / kNames[i]);
            const auto loaded = SaveFiles::Load(kNames[i]);
            ASSERT_TRUE(loaded.has_value()) << "damaged: '" << text << "'";
            EXPECT_GE(*loaded, told[i]);
        }
        for (const std::string& entry : Entries(root_))
            EXPECT_EQ(entry.find(".tmp-"), std::string::npos) << entry;
    }
}

// A second process on the folder (not a forked copy, which shares the lock) is refused and touches nothing.
TEST_F(SaveFilesTest, AFolderHeldByAnotherProcessIsRefusedAndItsTemporariesStay) {
    WriteBytes(root_ / ".stage.tmp-a1B2c3", "1");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Dropping the inherited lock and taking it anew is what a process started on its own does.
        ResetStatics();
        const bool refused = !SaveFiles::SetRoot(root_);
        const bool said = log_.Contains("is in use by another process");
        const bool kept = fs::exists(root_ / ".stage.tmp-a1B2c3");
        ::_exit(refused && said && kept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    ResetStatics();
    EXPECT_TRUE(SaveFiles::SetRoot(root_)) << "the lock went with the process that held it";
    EXPECT_FALSE(fs::exists(root_ / ".stage.tmp-a1B2c3"));
}

class SaveFilesCheckpointTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneRegistry::Register("Quiet", [] { GameObject::Create("Nothing"); });
    }
};

// A sync that fails is reported by the next flush, so its log line shows that the moment waited for it.
TEST_F(SaveFilesCheckpointTest, SavesAreSyncedWhenTheGamePausesQuitsOrLoadsAScene) {
    int value = 0;
    for (const test::StoreMoment& c : test::StoreMoments()) {
        SCOPED_TRACE(c.name);
        log().Clear();
        failFileSyncs = true;
        const bool saved = SaveFiles::Save("stage", ++value);
        c.happen(engine());
        failFileSyncs = false;
        EXPECT_TRUE(saved);
        EXPECT_TRUE(log().Contains("Saved 'stage', but it could not be synced")) << log().Text();
        EXPECT_EQ(test::ReadBytes(dataDir() / "stage"), std::to_string(value) + "\n");
    }
}

}  // namespace
}  // namespace fern::platform
