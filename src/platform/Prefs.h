#pragma once
#include <map>
#include <string>

namespace engine {

// The engine's key-value preferences (outside the game's own store): text
// values kept in "prefs.txt" in the persistent folder, written on every change.
// A damaged file reads as empty.
class Prefs {
public:
    // The player's language: the game chooses it, the text renderer reads it
    // to pick the right forms of shared Chinese and Japanese characters.
    static constexpr const char* LANGUAGE_KEY = "language";

    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // Reads the file from the current Storage; the host calls it once at start.
    static void Load();
    static const char* FileName() { return "/prefs.txt"; }

    // The file's encoding: one "key=value" line per entry, with \\, \n and \= escaped.
    static std::string Encode(const std::map<std::string, std::string>& values);
    static bool Decode(const std::string& text, std::map<std::string, std::string>& out);
};

}  // namespace engine
