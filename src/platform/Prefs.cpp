/*
 * Holds the preferences in one in-memory map that reads are answered from, with the file as its
 * copy on disk. Load replaces the map with the decoded file, so it has to run before the first
 * setter, or that setter rewrites the file from a map lacking the stored entries. Each SetString,
 * and each DeleteKey that removes something, encodes the whole map and writes it out again.
 */
#include "platform/Prefs.h"

#include <charconv>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace engine {
namespace {
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values;
    return values;
}

void Write() {
    Storage::Files().WriteAll(Storage::PersistentDataPath() + Prefs::FileName(), Prefs::Encode(Values()));
}

// Escaping newline and '=' leaves raw ones free to act as line end and separator. The key "a=b"
// with a two-line value "x", "y" is stored as a\=b=x\ny.
void Escape(std::string& out, const std::string& s) {
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '=') out += "\\=";
        else out += c;
    }
}
}  // namespace

std::string Prefs::Encode(const std::map<std::string, std::string>& values) {
    // Decode compares its first line with this same text, so the two must change together.
    std::string out = "# quernhold preferences\n";
    for (auto& [k, v] : values) {
        Escape(out, k);
        out += '=';
        Escape(out, v);
        out += '\n';
    }
    return out;
}

// Returns false at the first malformed line, and out then still holds the entries read before it;
// callers have to discard them. If a key occurs twice, the later line wins.
bool Prefs::Decode(const std::string& text, std::map<std::string, std::string>& out) {
    out.clear();
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) return false;  // every line ends in a newline
        std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        if (first) {
            first = false;
            if (line != "# quernhold preferences") return false;
            continue;
        }
        std::string key, value;
        // Characters go to the key until the first unescaped '=', then to the value.
        std::string* cur = &key;
        bool sawSeparator = false;
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (c == '\\') {
                // A backslash as the last character of a line escapes nothing, so the text is
                // rejected.
                if (++i == line.size()) return false;
                char e = line[i];
                if (e == 'n') *cur += '\n';
                else if (e == '\\' || e == '=') *cur += e;
                else return false;
            } else if (c == '=' && !sawSeparator) {
                sawSeparator = true;
                cur = &value;
            } else if (c == '=') {
                return false;
            } else {
                *cur += c;
            }
        }
        if (!sawSeparator) return false;
        out[key] = value;
    }
    // Still true only when no line was read, so empty text counts as damaged, while the header
    // alone is a valid empty set.
    return !first;
}

void Prefs::Load() {
    auto& values = Values();
    values.clear();
    auto text = Storage::Files().ReadAll(Storage::PersistentDataPath() + FileName());
    // A file that can't be read leaves the map empty without a warning.
    if (!text) return;
    if (!Decode(*text, values)) {
        values.clear();
        Log::Warning("Preferences file is damaged; starting with default preferences");
    }
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? fallback : it->second;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
    Write();
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto& v = Values();
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    int result = fallback;
    const std::string& s = it->second;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
    // The whole value must be a number that fits an int: "12px", "" and "99999999999" all give the
    // fallback.
    if (ec != std::errc{} || ptr != s.data() + s.size()) return fallback;
    return result;
}

void Prefs::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

bool Prefs::HasKey(const std::string& key) { return Values().count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
    if (Values().erase(key)) Write();
}

}  // namespace engine
