// The save files on the real disk: each write lasts once it returns, and no
// temporary file stays behind, whether the write worked or not.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "store/NonFiles.h"

namespace {
namespace fs = std::filesystem;
using engine::DiskFileSystem;
using engine::FileRead;

// The system calls of the write path, recorded in order; one of them can be made to fail.
struct Shim {
    static inline std::vector<std::string> calls;
    static inline std::string failing;  // the call that fails, e.g. "fsync"
    // Read only when `failing` matches a call, so clearing `failing` is enough to switch failures
    // off.
    static inline int failCode = 0;
    // fsync and close receive only a number, so the open call notes here which numbers are
    // folders.
    static inline std::vector<int> directories;  // descriptors opened on a folder

    // Sets errno and leaves the -1 to the caller, as a failing system call would appear. An empty
    // `failing` matches no name, so every call then goes through to the system.
    static bool Fails(const char* name) {
        if (failing != name) return false;
        errno = failCode;
        return true;
    }
    // The functions are positional: open, write, fsync, close, rename. Each records its name
    // before it checks for a forced failure, so a call that fails is listed too.
    static DiskFileSystem::Calls Make() {
        // Static, so the lambdas below can use it without a capture.
        static const DiskFileSystem::Calls system = DiskFileSystem::SystemCalls();
        return {
            [](const char* path, int flags, unsigned mode) {
                const bool folder = (flags & O_DIRECTORY) != 0;
                calls.push_back(folder ? "open folder" : "open");
                // Only the file's own open can be made to fail; the folder's open and fsync always
                // reach the system.
                if (!folder && Fails("open")) return -1;
                const int fd = system.open(path, flags, mode);
                if (folder) directories.push_back(fd);
                return fd;
            },
            [](int fd, const void* data, std::size_t size) -> long {
                calls.push_back("write");
                if (Fails("write")) return -1;
                return system.write(fd, data, size);
            },
            [](int fd) {
                const bool folder = std::find(directories.begin(), directories.end(), fd) != directories.end();
                calls.push_back(folder ? "fsync folder" : "fsync");
                if (!folder && Fails("fsync")) return -1;
                return system.fsync(fd);
            },
            [](int fd) {
                calls.push_back("close");
                // The system hands out closed numbers again. If a folder was 5 and the next
                // temporary file also became 5, a stale entry would log that file's sync as "fsync
                // folder".
                std::erase(directories, fd);
                return system.close(fd);
            },
            [](const char* from, const char* to) {
                calls.push_back("rename");
                if (Fails("rename")) return -1;
                return system.rename(from, to);
            },
        };
    }
};

struct DiskFileSystemTest : ::testing::Test {
    fs::path dir;
    std::string target;

    void SetUp() override {
        // The process id keeps runs at the same time apart; the removal below clears what an
        // earlier run with the same id may have left.
        dir = fs::temp_directory_path() / ("qh-disk-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = (dir / "persistentDict.sav").string();
        // The shim's fields are static and outlast a test, so each test has to begin by emptying
        // them.
        Shim::calls.clear();
        Shim::failing.clear();
        Shim::directories.clear();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps the bytes as they are. An absent file reads as empty text, so Names() is
    // what shows whether it exists.
    std::string Contents(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The directory's order is unspecified, so comparing the result with a list is sound only
    // while one name is expected, as in the tests here.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        return out;
    }
};

// Syncing the file first keeps the new name from ever pointing at data that has not reached the
// disk; syncing the folder afterwards makes the rename itself last. A Write result that tests
// false means no error.
TEST_F(DiskFileSystemTest, AWriteSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    DiskFileSystem disk(Shim::Make());
    ASSERT_FALSE(disk.Write(target, "first"));
    ASSERT_FALSE(disk.Write(target, "second"));
    EXPECT_EQ(Contents(target), "second");
    EXPECT_EQ(Names(), (std::vector<std::string>{"persistentDict.sav"}));

    const std::vector<std::string> one = {"open",   "write",       "fsync",        "close",
                                          "rename", "open folder", "fsync folder", "close"};
    // The second write replaces an existing file and must take the same eight steps as the first,
    // which gives 16 calls.
    std::vector<std::string> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(Shim::calls, two);
}

// One failure for each step that can be forced, from opening the temporary file to renaming it
// over the target.
TEST_F(DiskFileSystemTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* call;
        int code;
    };
    const Case cases[] = {{"open", EACCES}, {"write", ENOSPC}, {"fsync", EIO}, {"rename", EISDIR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        DiskFileSystem disk(Shim::Make());
        // Each round first puts "old" back with all calls working, so the later check can tell an
        // untouched target from a replaced one.
        ASSERT_FALSE(disk.Write(target, "old"));
        Shim::failing = c.call;
        Shim::failCode = c.code;
        const engine::FileError error = disk.Write(target, "new");
        // Must be cleared before the next round, or its "old" write would fail as well.
        Shim::failing.clear();
        // The error has to carry the code of the call that failed, whatever other calls ran after
        // it.
        EXPECT_EQ(error.code, c.code);
        EXPECT_FALSE(error.reason.empty());
        EXPECT_EQ(Contents(target), "old");
        // A single name proves that the temporary file is gone, also when the failure came after
        // it was created.
        EXPECT_EQ(Names(), (std::vector<std::string>{"persistentDict.sav"}));
    }
}

TEST_F(DiskFileSystemTest, ReadTellsAnAbsentFileFromOneThatCannotBeRead) {
    DiskFileSystem disk;
    EXPECT_EQ(disk.Read(target).status, FileRead::Status::Absent);

    fs::create_directories(target);  // a folder in the file's place
    const FileRead folder = disk.Read(target);
    EXPECT_EQ(folder.status, FileRead::Status::Unreadable);
    EXPECT_EQ(folder.error.code, EISDIR);
    // The folder is empty, so a plain remove is enough, and it has to go before a file can be
    // renamed to this path.
    fs::remove(target);

    // The length is given because a bare literal would end at the zero byte and store just "a".
    // Reading back all three bytes shows that nothing treats the content as a C string.
    ASSERT_FALSE(disk.Write(target, std::string("a\0b", 3)));
    const FileRead file = disk.Read(target);
    EXPECT_EQ(file.status, FileRead::Status::Ok);
    EXPECT_EQ(file.bytes, std::string("a\0b", 3));

    // Moving a damaged file aside keeps its bytes under the new name.
    const std::string aside = target + ".damaged-20270101-101500";
    ASSERT_FALSE(disk.Rename(target, aside));
    EXPECT_EQ(disk.Read(target).status, FileRead::Status::Absent);
    EXPECT_EQ(disk.Read(aside).bytes, std::string("a\0b", 3));
    // List gives bare names, not paths, and the original name is no longer among them.
    EXPECT_EQ(disk.List(dir.string()), (std::vector<std::string>{"persistentDict.sav.damaged-20270101-101500"}));
}

// Opening a pipe for reading normally waits for a writer, and none ever comes here, so a read that
// opened it plainly would hang.
TEST_F(DiskFileSystemTest, OnlyARegularFileIsReadAndNothingElseBlocksTheRead) {
    // A watchdog: a read that blocks ends the run instead of stalling it.
    ::alarm(60);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"pipe", [](const std::string& p) { PutNonFile(p, NonFile::Pipe); }},
        {"socket", [](const std::string& p) { PutNonFile(p, NonFile::Socket); }},
        // A device never ends: read to its end, it would fill the memory.
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    };
    DiskFileSystem disk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself, not the device it points to; in the first round there is
        // nothing to remove, which is no error.
        fs::remove(target);
        c.make(target);
        const FileRead read = disk.Read(target);
        EXPECT_EQ(read.status, FileRead::Status::Unreadable);
        EXPECT_FALSE(read.error.Transient());
        EXPECT_FALSE(read.error.reason.empty());
        // Something does sit at the path, yet Exists must say no: just like Read, it accepts a
        // regular file alone.
        EXPECT_FALSE(disk.Exists(target));
    }
    ::alarm(0);
}

TEST_F(DiskFileSystemTest, AWriteReplacesWhateverWasLeftAtTheTemporaryPath) {
    ::alarm(60);
    // Asked from the class itself, so the obstacle lies exactly where Write will want its
    // temporary file.
    const std::string tmp = DiskFileSystem::TemporaryPath(target);
    const std::string elsewhere = (dir / "elsewhere").string();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"pipe", [&] { PutNonFile(tmp, NonFile::Pipe); }},      // would block the open
        {"link", [&] { fs::create_symlink(elsewhere, tmp); }},  // would lead the bytes elsewhere
        {"old file", [&] { std::ofstream(tmp) << "a longer half-written record"; }},
    };
    DiskFileSystem disk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check on `tmp` below does not stop the loop when it fails, so a leftover is cleared
        // here before the next obstacle is made.
        fs::remove(tmp);
        { std::ofstream(elsewhere) << "untouched"; }
        c.make();
        ASSERT_FALSE(disk.Write(target, "record"));
        // In the last case 28 bytes lay at the temporary path and 6 are written; reusing that file
        // without emptying it would leave 22 old bytes at the end.
        EXPECT_EQ(Contents(target), "record");
        // symlink_status looks at the entry itself. A link renamed onto the target would pass a
        // check that follows links, since `elsewhere` is a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
        // Shows that the bytes did not go through the link; `elsewhere` is rewritten each round,
        // so an earlier case cannot hide a change.
        EXPECT_EQ(Contents(elsewhere), "untouched");
    }
    ::alarm(0);
}

}  // namespace
