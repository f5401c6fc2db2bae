#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

bool DiskFileSystem::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> DiskFileSystem::ReadAll(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool DiskFileSystem::WriteAll(const std::string& path, std::string_view bytes) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool DiskFileSystem::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool DiskFileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool DiskFileSystem::IsDirectory(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

MemoryFileSystem::Entry* MemoryFileSystem::Find(const std::string& path) {
    for (auto& [name, entry] : files_)
        if (name == path) return &entry;
    return nullptr;
}

const MemoryFileSystem::Entry* MemoryFileSystem::Find(const std::string& path) const {
    return const_cast<MemoryFileSystem*>(this)->Find(path);
}

bool MemoryFileSystem::Exists(const std::string& path) const { return Find(path) != nullptr; }

std::optional<std::string> MemoryFileSystem::ReadAll(const std::string& path) const {
    const Entry* e = Find(path);
    if (!e || e->unreadable) return std::nullopt;
    return e->bytes;
}

bool MemoryFileSystem::WriteAll(const std::string& path, std::string_view bytes) {
    Entry* e = Find(path);
    if (!e) {
        files_.emplace_back(path, Entry{});
        e = &files_.back().second;
    }
    e->bytes.assign(bytes);
    e->unreadable = false;
    ++e->writes;
    return true;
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

std::vector<std::string> MemoryFileSystem::Files() const {
    std::vector<std::string> names;
    for (auto& f : files_) names.push_back(f.first);
    return names;
}

void MemoryFileSystem::MakeUnreadable(const std::string& path) {
    if (Entry* e = Find(path)) e->unreadable = true;
}

int MemoryFileSystem::WriteCount(const std::string& path) const {
    const Entry* e = Find(path);
    return e ? e->writes : 0;
}

}  // namespace engine
