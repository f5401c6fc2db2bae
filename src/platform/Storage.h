#pragma once
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace engine {

// The two folders the game writes to and the file system they live on.
// The host sets them up before the scene is built.
class Storage {
public:
    // The per-app folder kept across launches (saves, preferences).
    static const std::string& PersistentDataPath();
    // The application's own data folder (developer screenshots).
    static const std::string& DataPath();
    static FileSystem& Files();

    // Null files: fresh in-memory ones, as before any host installed its own.
    static void Install(std::unique_ptr<FileSystem> files, std::string persistentDataPath, std::string dataPath);

    // Environment variable that moves the persistent folder, for tests and portable use.
    static constexpr const char* kDataDirVariable = "QUERNHOLD_DATA_DIR";
};

}  // namespace engine
