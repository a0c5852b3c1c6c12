#include "platform/persistence/save_files.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

// Set by a test to make every sync of a folder fail, as a faulty disk or file system would.
std::atomic<bool> failFolderSyncs{false};

}  // namespace

// Stands in for the C library's fsync in this test program, so a fault can be injected where the save
// folder is synced; every other call goes straight to the system.
extern "C" int fsync(int fd) {
    struct stat info {};
    if (failFolderSyncs && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace fern::platform {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

// Every entry below `folder`, relative to it.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries.insert(fs::relative(entry.path(), folder).string());
    }
    return entries;
}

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
    EXPECT_EQ(SaveFiles::Load("stage"), 2);
    EXPECT_EQ(SaveFiles::Load("other"), 5);
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"other", "stage"}));
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheOldValueWhole) {
    ASSERT_TRUE(SaveFiles::Save("stage", 7));
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Files may not grow past two bytes: the new value cannot be written in full.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2, 2};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SaveFiles::Save("stage", 123456) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should have reported its failure";
    EXPECT_EQ(SaveFiles::Load("stage"), 7);
    EXPECT_EQ(Entries(root_), (std::set<std::string>{"stage"}));
}

TEST_F(SaveFilesTest, TemporaryFileLeftByACrashedWriteGoesWhenTheFolderOpens) {
    ASSERT_TRUE(SaveFiles::Save("stage", 7));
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
    expected.insert(".folder.tmp-abcdef");
    expected.insert(".link.tmp-abcdef");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadBytes(folder_ / "outside"), "1");
}

TEST_F(SaveFilesTest, FailedFolderSyncAfterTheRenameStillReportsTheWrite) {
    ASSERT_TRUE(SaveFiles::Save("stage", 1));
    failFolderSyncs = true;
    const bool saved = SaveFiles::Save("stage", 2);
    failFolderSyncs = false;

    EXPECT_TRUE(saved);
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
    EXPECT_EQ(ReadBytes(deep / "stage"), "3\n");
}

TEST_F(SaveFilesTest, SaveIntoAVanishedFolderFailsWithALogLine) {
    fs::remove_all(root_);
    EXPECT_FALSE(SaveFiles::Save("stage", 1));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
    EXPECT_FALSE(fs::exists(root_));
}

}  // namespace
}  // namespace fern::platform
