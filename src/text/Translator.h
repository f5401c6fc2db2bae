#pragma once
#include <string>
#include <unordered_map>

// The game's texts by their English source text. One map per language, built
// from the "Translations" table at the first lookup and kept for the life of
// the process (scene reloads do not touch it). Used only through its statics.
class Translator {
public:
    using Map = std::unordered_map<std::string, std::string>;

    Translator() = delete;

    static inline Map localizedEN;
    static inline Map localizedCN;
    static inline Map localizedES;
    static inline Map localizedRU;
    static inline Map localizedPL;
    static inline Map localizedFR;
    static inline Map localizedJP;
    static inline Map localizedPU;
    static inline Map localizedUA;
    static inline Map localizedKO;
    static inline Map localizedDE;
    static inline Map localizedVN;
    static inline Map localizedAB;
    static inline Map localizedHI;
    static inline bool isInit = false;

    // The text of the language in the preference "language" for `key`, or
    // `key` itself when that language has no text (or an empty one) for it.
    // Reads the preference at every call, so a switch shows at the next call.
    static std::string Translate(const std::string& key);

    // The map of `language`; the English map for any name that is not one of
    // the other thirteen (the empty name and other letter cases included).
    // Builds the maps first if they are not built yet.
    static const Map& GetAllValues(const std::string& language);

    // Builds all fourteen maps afresh from the current "Translations"
    // resource. The game reaches it only through the first lookup; tests call
    // it again after swapping the resource. A missing table or a missing
    // language column logs one warning and leaves the affected maps empty, so
    // their keys show as themselves; the build still counts as done.
    static void Init();

    // `key` between backticks: the form ServerUnpackTranslate translates.
    static std::string PrepareTranslate(const std::string& key);
    // `text` with every segment between backticks replaced by its
    // translation; a segment left open at the end is dropped.
    static std::string ServerUnpackTranslate(const std::string& text);
};
