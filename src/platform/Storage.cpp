/*
 * Keeps the file system and both folder paths in one function-local static, so the accessors work
 * before Install(), with in-memory files and default paths.
 */
#include "platform/Storage.h"

namespace engine {
namespace {
struct StorageState {
    std::unique_ptr<FileSystem> files = std::make_unique<MemoryFileSystem>();
    std::string persistent = "/persistent";
    std::string data = "/data";
};
StorageState& State() {
    static StorageState s;
    return s;
}
}  // namespace

const std::string& Storage::PersistentDataPath() { return State().persistent; }
const std::string& Storage::DataPath() { return State().data; }
FileSystem& Storage::Files() { return *State().files; }

void Storage::Install(std::unique_ptr<FileSystem> files, std::string persistentDataPath, std::string dataPath) {
    auto& s = State();
    s.files = files ? std::move(files) : std::make_unique<MemoryFileSystem>();
    s.persistent = std::move(persistentDataPath);
    s.data = std::move(dataPath);
    // Runs after the swap, so the folder is made in the newly installed file system; the data
    // folder is not created here.
    s.files->CreateDirectories(s.persistent);
}

}  // namespace engine
