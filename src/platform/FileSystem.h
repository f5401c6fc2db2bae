#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a file operation failed: an errno value and its text. Empty on success.
struct FileError {
    int code = 0;
    std::string reason;

    static FileError FromCode(int code);
    // A pipe, socket or device where a file was expected.
    static FileError NotAFile();
    explicit operator bool() const { return code != 0; }
    // Worth another try a moment later (an I/O hiccup, too many open files).
    bool Transient() const;
};

// The outcome of reading a whole file: its bytes, or that there is no such
// file, or that it is there but could not be read, and why.
struct FileRead {
    enum class Status { Ok, Absent, Unreadable };
    Status status = Status::Absent;
    std::string bytes;
    FileError error;  // set when Unreadable

    bool ok() const { return status == Status::Ok; }
};

// Whole-file access behind one interface: the real hosts use the disk, the
// headless host keeps files in memory so tests can damage or inspect them.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A regular file is at `path`.
    virtual bool Exists(const std::string& path) const = 0;
    // Never blocks: anything at `path` that is not a regular file (a folder,
    // pipe, socket or device) is there but Unreadable.
    virtual FileRead Read(const std::string& path) const = 0;
    // Replaces the file as a whole: afterwards it holds either its old bytes
    // or all of `bytes`, also across a crash.
    virtual FileError Write(const std::string& path, std::string_view bytes) = 0;
    // Moves a file within its folder, replacing what is at `to`.
    virtual FileError Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool CreateDirectories(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) const = 0;
    // The names (not paths) of the files in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    // Nothing when the file is missing or cannot be read.
    std::optional<std::string> ReadAll(const std::string& path) const;
    // False when the file could not be written completely.
    bool WriteAll(const std::string& path, std::string_view bytes) { return !Write(path, bytes); }
};

class DiskFileSystem final : public FileSystem {
public:
    // The system calls the write path makes, replaceable so a test can count
    // or fail them. Each returns -1 and sets errno on failure, as the system's do.
    struct Calls {
        int (*open)(const char* path, int flags, unsigned mode);
        long (*write)(int fd, const void* data, std::size_t size);
        int (*fsync)(int fd);
        int (*close)(int fd);
        int (*rename)(const char* from, const char* to);
    };
    static Calls SystemCalls();

    DiskFileSystem();
    explicit DiskFileSystem(Calls calls);

    bool Exists(const std::string& path) const override;
    FileRead Read(const std::string& path) const override;
    // Writes a sibling temporary file, flushes it to the device, renames it over
    // the target and flushes the folder, so the new bytes last once this returns;
    // a failure removes the temporary file and leaves the target as it was.
    FileError Write(const std::string& path, std::string_view bytes) override;
    FileError Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool IsDirectory(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

private:
    FileError SyncFolderOf(const std::string& path);
    Calls calls_;
};

// Files in memory, with faults that tests switch on: reads that fail once or
// always, writes and renames that fail, a disk that fills up.
class MemoryFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) const override;
    FileRead Read(const std::string& path) const override;
    FileError Write(const std::string& path, std::string_view bytes) override;
    FileError Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool IsDirectory(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    std::vector<std::string> Files() const;
    int WriteCount(const std::string& path) const;
    // The bytes held at `path` whatever faults are switched on; nothing when absent.
    std::optional<std::string> Peek(const std::string& path) const;

    // Every path: kAnyPath.
    static constexpr const char* kAnyPath = "*";
    // A file that exists but refuses to open, as a permission problem would.
    void MakeUnreadable(const std::string& path);
    // The next `times` reads of `path` (every read when below 0) fail with `code`.
    void FailReads(const std::string& path, int code, int times = -1);
    // Writes to `path` fail with `code` (0 ends it); the file keeps its bytes.
    void FailWrites(const std::string& path, int code);
    // Renames from or to `path` fail with `code` (0 ends it).
    void FailRenames(const std::string& path, int code);
    // The files together may hold at most this many bytes; a write past it
    // fails as a full disk does. Below 0: no limit.
    void SetCapacity(long bytes) { capacity_ = bytes; }
    // Called after each write that succeeds, with its path and bytes: what a
    // kill right after that write would leave there.
    std::function<void(const std::string& path, const std::string& bytes)> onWritten;

private:
    struct Entry {
        std::string bytes;
        bool unreadable = false;
        int writes = 0;
    };
    struct ReadFault {
        int code;
        int times;
    };
    std::vector<std::pair<std::string, Entry>> files_;
    std::vector<std::string> dirs_;
    mutable std::map<std::string, ReadFault> readFaults_;
    std::map<std::string, int> writeFaults_, renameFaults_;
    long capacity_ = -1;

    Entry* Find(const std::string& path);
    const Entry* Find(const std::string& path) const;
    static int FaultFor(const std::map<std::string, int>& faults, const std::string& path);
};

}  // namespace engine
