/*
 * Looks texts up in one map per language, chosen at each call by the language preference.
 * Translate goes through GetAllValues, which runs Init on first use to fill the maps from the CSV
 * table. PrepareTranslate and ServerUnpackTranslate are a pair: the first marks a key so it can
 * sit inside a longer text, the second swaps marked keys for translations.
 */
#include "text/Translator.h"

#include <string_view>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "text/CSVLoader.h"

namespace {
struct Language {
    std::string_view name;
    Translator::Map* map;
};

// In the order of the build, English first.
const Language LANGUAGES[] = {
    {"English", &Translator::localizedEN},   {"Chinese", &Translator::localizedCN},
    {"Spanish", &Translator::localizedES},   {"Russian", &Translator::localizedRU},
    {"Polish", &Translator::localizedPL},    {"French", &Translator::localizedFR},
    {"Japanese", &Translator::localizedJP},  {"Portuguese", &Translator::localizedPU},
    {"Ukrainian", &Translator::localizedUA}, {"Korean", &Translator::localizedKO},
    {"German", &Translator::localizedDE},    {"Vietnamese", &Translator::localizedVN},
    {"Arabic", &Translator::localizedAB},    {"Hindi", &Translator::localizedHI},
};

const char* const TABLE = "Translations";
}  // namespace

std::string Translator::Translate(const std::string& key) {
    const Map& map = GetAllValues(engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY));
    auto it = map.find(key);
    if (it != map.end() && !it->second.empty()) return it->second;
    return key;
}

const Translator::Map& Translator::GetAllValues(const std::string& language) {
    if (!isInit) Init();
    for (const auto& l : LANGUAGES)
        if (l.name == language) return *l.map;
    return localizedEN;
}

void Translator::Init() {
    // Emptied before the load, so a rebuild that finds no table leaves no texts of the earlier
    // build behind.
    for (const auto& l : LANGUAGES) l.map->clear();
    // Set before the load can fail, so a missing table is not loaded and warned about again at
    // every lookup.
    isInit = true;

    CSVLoader loader;
    if (!loader.LoadCSV(TABLE)) {
        engine::Log::Warning("The translation table \"Translations\" is missing; texts show untranslated");
        return;
    }
    std::string missing;
    for (const auto& l : LANGUAGES) {
        const std::string name(l.name);
        if (loader.FindColumn(name) < 0) missing += (missing.empty() ? "" : ", ") + name;
        *l.map = loader.GetDictionaryValuies(name);
    }
    if (!missing.empty())
        engine::Log::Warning("The translation table has no column for " + missing +
                             "; those texts show untranslated");
}

std::string Translator::PrepareTranslate(const std::string& key) { return "`" + key + "`"; }

std::string Translator::ServerUnpackTranslate(const std::string& text) {
    std::string result, segment;
    bool inside = false;
    // Each backtick flips between plain text and key: "Say `Yes`!" collects "Say ", translates
    // "Yes" at the second backtick, then adds "!". Clearing the segment keeps one key from running
    // into the next.
    for (char c : text) {
        if (c == '`') {
            if (inside) {
                result += Translate(segment);
                segment.clear();
            }
            inside = !inside;
        } else {
            (inside ? segment : result) += c;
        }
    }
    return result;
}
