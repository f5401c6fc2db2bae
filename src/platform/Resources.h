#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {

// Text resources packaged with the game, loaded by name: "Translations" is
// assets/Translations.csv. Tests may put resources in memory instead.
class Resources {
public:
    // Nothing when no resource of that name exists.
    static std::optional<std::string> LoadText(const std::string& name);

    // The folder of packaged files; QH_ASSETS_DIR in the environment overrides the built-in one.
    static std::string AssetsDir();
    static void SetAssetsDir(std::string dir);

    // In-memory resources take precedence over files; used by tests.
    static void SetOverride(const std::string& name, std::optional<std::string> text);
    static void ClearOverrides();
};

}  // namespace engine
