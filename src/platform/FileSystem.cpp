/*
 * Implements whole-file access twice, on the disk and in memory, with errno values as the common
 * form of error. On disk, Write goes through a temporary file, fsync, rename and a sync of the
 * folder, in that order, by way of the replaceable calls_, while Read uses the system directly. In
 * memory, files_ is a list searched by path, and the fault tables are consulted before a write or
 * rename changes anything.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;

FileError FileError::FromCode(int code) {
    // Code 0 becomes the empty error, which tests false, so SyncFolderOf can pass its result
    // through here whether or not it failed.
    if (code == 0) return {};
    return {code, std::strerror(code)};
}

FileError FileError::NotAFile() { return {EINVAL, "not a regular file"}; }

bool FileError::Transient() const {
    // Conditions such as ENOSPC or EACCES fall to the default: trying again at once would meet the
    // same obstacle.
    switch (code) {
        case EIO:
        case EINTR:
        case EAGAIN:
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case EBUSY: return true;
        default: return false;
    }
}

std::optional<std::string> FileSystem::ReadAll(const std::string& path) const {
    FileRead r = Read(path);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

// --- the disk ---

DiskFileSystem::Calls DiskFileSystem::SystemCalls() {
    // The lambdas capture nothing, so they convert to the plain function pointers of Calls. They
    // also fit the types: open is variadic and write returns ssize_t.
    return {
        [](const char* path, int flags, unsigned mode) { return ::open(path, flags, static_cast<mode_t>(mode)); },
        [](int fd, const void* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
}

DiskFileSystem::DiskFileSystem() : DiskFileSystem(SystemCalls()) {}
DiskFileSystem::DiskFileSystem(Calls calls) : calls_(calls) {}

bool DiskFileSystem::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

FileRead DiskFileSystem::Read(const std::string& path) const {
    FileRead out;
    // Non-blocking, so that a pipe or a device at the path cannot hold the
    // game in its open or its first read; only a regular file is then read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Just ENOENT counts as absent. Other failures, such as a refused permission, must not
        // look like a missing file to the caller.
        if (errno == ENOENT) return out;  // Absent
        out.status = FileRead::Status::Unreadable;
        out.error = FileError::FromCode(errno);
        return out;
    }
    // Zeroed so that st_mode is still 0 when fstat fails; the branches below use that to tell a
    // failed call from something that is not a regular file.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Saved before close, which may change errno. It has a meaning only when fstat itself
        // failed.
        const int code = errno;
        ::close(fd);
        out.status = FileRead::Status::Unreadable;
        if (S_ISDIR(st.st_mode)) out.error = FileError::FromCode(EISDIR);
        else if (st.st_mode != 0) out.error = FileError::NotAFile();
        else out.error = FileError::FromCode(code);
        return out;
    }
    char buffer[1 << 14];
    // Reads until a read returns 0, the end of the file. An interrupted read (EINTR) matches no
    // branch and simply goes round again.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int code = errno;
            ::close(fd);
            // Bytes read before the error are dropped, so a partial file is not handed out beside
            // the Unreadable status.
            out.bytes.clear();
            out.status = FileRead::Status::Unreadable;
            out.error = FileError::FromCode(code);
            return out;
        }
    }
    ::close(fd);
    out.status = FileRead::Status::Ok;
    return out;
}

FileError DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    const std::string tmp = TemporaryPath(path);
    // Whatever was left at the temporary path goes first, so that the new
    // file is always a fresh regular one: a pipe there would block the open,
    // a link would lead the bytes elsewhere.
    ::unlink(tmp.c_str());
    // O_EXCL makes the open fail if something has appeared at the temporary path since the unlink.
    // The file that replaces the target is a new one, so it gets this mode, less the umask, and
    // not the old file's.
    const int fd = calls_.open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return FileError::FromCode(errno);
    // The code is passed by value, so errno is read before the close and unlink here can overwrite
    // it.
    auto fail = [&](int code, bool open) {
        if (open) calls_.close(fd);
        ::unlink(tmp.c_str());
        return FileError::FromCode(code);
    };
    std::size_t done = 0;
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the next call starts at
    // offset 4 with 6 left. Empty input skips the loop and leaves an empty file.
    while (done < bytes.size()) {
        const long n = calls_.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing yet reports no error is treated as a full disk; otherwise the
        // loop could spin forever.
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC, true);
        done += static_cast<std::size_t>(n);
    }
    // The bytes must reach the device before the rename. In the other order a crash could leave
    // the new name on a file whose contents were not yet stored.
    if (calls_.fsync(fd) != 0) return fail(errno, true);
    // Passes false because the descriptor must not be closed a second time: its number may already
    // belong to another file.
    if (calls_.close(fd) != 0) return fail(errno, false);
    if (calls_.rename(tmp.c_str(), path.c_str()) != 0) return fail(errno, false);
    // The rename itself lasts only once the folder's entry is on the device.
    return SyncFolderOf(path);
}

FileError DiskFileSystem::SyncFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    // A bare name such as "a.dat" has no parent part, and its folder is the current one.
    if (folder.empty()) folder = ".";
    const int fd = calls_.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return FileError::FromCode(errno);
    // Some file systems cannot sync a folder (EINVAL); the file is there all the same.
    const int code = calls_.fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    calls_.close(fd);
    return FileError::FromCode(code);
}

FileError DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    // Replaces an existing target in one step; the folder is synced afterwards so that the new
    // name lasts.
    if (calls_.rename(from.c_str(), to.c_str()) != 0) return FileError::FromCode(errno);
    return SyncFolderOf(to);
}

bool DiskFileSystem::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool DiskFileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // The answer is whether the folder is there now, since create_directories also returns false
    // when it already existed.
    return fs::is_directory(path, ec);
}

bool DiskFileSystem::IsDirectory(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the walk
    // with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// --- in memory ---

MemoryFileSystem::Entry* MemoryFileSystem::Find(const std::string& path) {
    // The pointer leads into a vector, so it holds only until files_ next grows or loses an entry.
    for (auto& [name, entry] : files_)
        if (name == path) return &entry;
    return nullptr;
}

const MemoryFileSystem::Entry* MemoryFileSystem::Find(const std::string& path) const {
    return const_cast<MemoryFileSystem*>(this)->Find(path);
}

int MemoryFileSystem::FaultFor(const std::map<std::string, int>& faults, const std::string& path) {
    // A fault set for the path itself wins over the one for kAnyPath. The setters erase an entry
    // for code 0, so 0 here means no fault.
    if (auto it = faults.find(path); it != faults.end()) return it->second;
    if (auto it = faults.find(kAnyPath); it != faults.end()) return it->second;
    return 0;
}

bool MemoryFileSystem::Exists(const std::string& path) const { return Find(path) != nullptr; }

FileRead MemoryFileSystem::Read(const std::string& path) const {
    FileRead out;
    const Entry* e = Find(path);
    if (!e) return out;
    out.status = FileRead::Status::Unreadable;
    // Checked before the counted faults, so a read refused here does not use one up.
    if (e->unreadable) {
        out.error = FileError::FromCode(EACCES);
        return out;
    }
    // A negative count is not lowered and fails for good. With times at 2, two reads fail, the
    // count reaches 0 and the third succeeds.
    if (auto it = readFaults_.find(path); it != readFaults_.end() && it->second.times != 0) {
        out.error = FileError::FromCode(it->second.code);
        if (it->second.times > 0) --it->second.times;
        return out;
    }
    out.status = FileRead::Status::Ok;
    out.bytes = e->bytes;
    return out;
}

FileError MemoryFileSystem::Write(const std::string& path, std::string_view bytes) {
    if (const int code = FaultFor(writeFaults_, path)) return FileError::FromCode(code);
    Entry* e = Find(path);
    if (capacity_ >= 0) {
        // The file's old bytes count as well: with a capacity of 100, replacing 60 bytes by 50
        // needs 110 and fails.
        long used = 0;
        for (auto& f : files_) used += static_cast<long>(f.second.bytes.size());
        // The new bytes go into a temporary file first, beside the old ones.
        if (used + static_cast<long>(bytes.size()) > capacity_) return FileError::FromCode(ENOSPC);
    }
    // Added only after the checks above, so a failed write leaves no empty file behind.
    if (!e) {
        files_.emplace_back(path, Entry{});
        e = &files_.back().second;
    }
    e->bytes.assign(bytes);
    e->unreadable = false;
    ++e->writes;
    if (onWritten) onWritten(path, e->bytes);
    return {};
}

FileError MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    // When both paths have a fault, the larger code is reported.
    if (const int code = std::max(FaultFor(renameFaults_, from), FaultFor(renameFaults_, to)))
        return FileError::FromCode(code);
    Entry* src = Find(from);
    if (!src) return FileError::FromCode(ENOENT);
    // Copied out first, because the removals below shift the entries and src would no longer point
    // at this one.
    Entry moved = *src;
    moved.writes = 0;
    Remove(from);
    Remove(to);
    files_.emplace_back(to, std::move(moved));
    // A read fault follows the file to its new name, with the reads it has left.
    if (auto it = readFaults_.find(from); it != readFaults_.end()) {
        readFaults_[to] = it->second;
        readFaults_.erase(from);
    }
    return {};
}

bool MemoryFileSystem::Remove(const std::string& path) {
    auto it = std::find_if(files_.begin(), files_.end(), [&](auto& f) { return f.first == path; });
    if (it == files_.end()) return false;
    files_.erase(it);
    return true;
}

bool MemoryFileSystem::CreateDirectories(const std::string& path) {
    if (!IsDirectory(path)) dirs_.push_back(path);
    return true;
}

bool MemoryFileSystem::IsDirectory(const std::string& path) const {
    return std::find(dirs_.begin(), dirs_.end(), path) != dirs_.end();
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) const {
    const std::string prefix = folder + "/";
    std::vector<std::string> names;
    // For "a", the path "a/x" is listed as "x", while "a/b/x" is left out because of its second
    // slash.
    for (auto& f : files_)
        if (f.first.compare(0, prefix.size(), prefix) == 0 && f.first.find('/', prefix.size()) == std::string::npos)
            names.push_back(f.first.substr(prefix.size()));
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> MemoryFileSystem::Files() const {
    std::vector<std::string> names;
    for (auto& f : files_) names.push_back(f.first);
    return names;
}

int MemoryFileSystem::WriteCount(const std::string& path) const {
    const Entry* e = Find(path);
    return e ? e->writes : 0;
}

std::optional<std::string> MemoryFileSystem::Peek(const std::string& path) const {
    const Entry* e = Find(path);
    if (!e) return std::nullopt;
    return e->bytes;
}

void MemoryFileSystem::MakeUnreadable(const std::string& path) {
    // Has no effect on a path without a file; a later successful Write makes the file readable
    // again.
    if (Entry* e = Find(path)) e->unreadable = true;
}

void MemoryFileSystem::FailReads(const std::string& path, int code, int times) {
    if (code == 0 || times == 0) readFaults_.erase(path);
    else readFaults_[path] = {code, times};
}

void MemoryFileSystem::FailWrites(const std::string& path, int code) {
    if (code == 0) writeFaults_.erase(path);
    else writeFaults_[path] = code;
}

void MemoryFileSystem::FailRenames(const std::string& path, int code) {
    if (code == 0) renameFaults_.erase(path);
    else renameFaults_[path] = code;
}

}  // namespace engine
