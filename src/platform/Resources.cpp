/*
 * Finds a text by name, first among the in-memory overrides and then as a file in the assets
 * folder, which is worked out anew on each file lookup. Nothing is cached, so a changed folder,
 * override or file shows in the next LoadText.
 */
#include "platform/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
struct ResourceState {
    std::string dir;
    // name -> text, or nullopt to make the resource missing
    std::map<std::string, std::optional<std::string>> overrides;
};
ResourceState& State() {
    static ResourceState s;
    return s;
}
}  // namespace

std::string Resources::AssetsDir() {
    auto& s = State();
    // A folder set by the host beats the environment variable; setting an empty one brings the
    // variable and the built-in path back.
    if (!s.dir.empty()) return s.dir;
    if (const char* env = std::getenv("QH_ASSETS_DIR"); env && *env) return env;
#ifdef QH_ASSETS_DIR
    return QH_ASSETS_DIR;
#else
    return "assets";
#endif
}

void Resources::SetAssetsDir(std::string dir) { State().dir = std::move(dir); }

void Resources::SetOverride(const std::string& name, std::optional<std::string> text) {
    State().overrides[name] = std::move(text);
}

void Resources::ClearOverrides() { State().overrides.clear(); }

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto& s = State();
    // An override holding nullopt ends the search here, which hides a file of the same name.
    if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
    // A name never reaches outside the assets folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
    const std::filesystem::path dir = AssetsDir();
    // The first file that opens wins, so a .csv hides a .json of the same name. The empty
    // extension comes last and serves names that already carry theirs.
    for (const char* ext : {".csv", ".json", ".txt", ""}) {
        std::ifstream in(dir / (name + ext), std::ios::binary);
        if (!in) continue;
        std::ostringstream out;
        out << in.rdbuf();
        return std::move(out).str();
    }
    return std::nullopt;
}

}  // namespace engine
