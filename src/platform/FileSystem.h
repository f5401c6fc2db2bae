#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whole-file access behind one interface: the real hosts use the disk, the
// headless host keeps files in memory so tests can damage or inspect them.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool Exists(const std::string& path) const = 0;
    // Nothing when the file is missing or cannot be opened.
    virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
    // Creates or truncates; false when the file could not be written completely.
    virtual bool WriteAll(const std::string& path, std::string_view bytes) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool CreateDirectories(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) const = 0;
};

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) const override;
    std::optional<std::string> ReadAll(const std::string& path) const override;
    // Writes a sibling temporary file and renames it over the target, so a
    // failed write never leaves a half-written file behind.
    bool WriteAll(const std::string& path, std::string_view bytes) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool IsDirectory(const std::string& path) const override;
};

class MemoryFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) const override;
    std::optional<std::string> ReadAll(const std::string& path) const override;
    bool WriteAll(const std::string& path, std::string_view bytes) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool IsDirectory(const std::string& path) const override;

    std::vector<std::string> Files() const;
    // A file that exists but refuses to open, as a permission problem would.
    void MakeUnreadable(const std::string& path);
    int WriteCount(const std::string& path) const;

private:
    struct Entry {
        std::string bytes;
        bool unreadable = false;
        int writes = 0;
    };
    std::vector<std::pair<std::string, Entry>> files_;
    std::vector<std::string> dirs_;
    Entry* Find(const std::string& path);
    const Entry* Find(const std::string& path) const;
};

}  // namespace engine
