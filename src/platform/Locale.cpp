/*
 * Keeps one process-wide language and decimal separator, which the host sets and other code reads;
 * until then they are English and ".". FromTag stands apart from that state: it only returns a
 * language, which has to be passed to SetSystemLanguage to take effect.
 */
#include "platform/Locale.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
struct LocaleState {
    SystemLanguage language = SystemLanguage::English;
    std::string decimal = ".";
};
LocaleState& State() {
    static LocaleState s;
    return s;
}
}  // namespace

SystemLanguage Locale::GetSystemLanguage() { return State().language; }
// The reference is to the shared string itself, so a later SetDecimalSeparator changes what its
// holder reads.
const std::string& Locale::DecimalSeparator() { return State().decimal; }
void Locale::SetSystemLanguage(SystemLanguage language) { State().language = language; }
void Locale::SetDecimalSeparator(std::string separator) { State().decimal = std::move(separator); }

SystemLanguage Locale::FromTag(const std::string& tag) {
    std::string t;
    // std::tolower is undefined for negative values other than EOF, hence the cast where char is
    // signed.
    for (char c : tag) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::replace(t.begin(), t.end(), '_', '-');
    // With '_' already turned into '-', "en_US.UTF-8" is "en-us.utf-8" by now and is cut to "en".
    const std::string lang = t.substr(0, t.find_first_of("-.@"));
    if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::English;
    if (lang == "zh") {
        // The whole tag is searched, not just lang: "zh_TW" has become "zh-tw" and matches here,
        // while a plain "zh" falls through to Simplified.
        if (t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
            t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},    {"es", SystemLanguage::Spanish},    {"ru", SystemLanguage::Russian},
        {"pl", SystemLanguage::Polish},     {"fr", SystemLanguage::French},     {"ja", SystemLanguage::Japanese},
        {"pt", SystemLanguage::Portuguese}, {"uk", SystemLanguage::Ukrainian},  {"ko", SystemLanguage::Korean},
        {"de", SystemLanguage::German},     {"vi", SystemLanguage::Vietnamese}, {"ar", SystemLanguage::Arabic},
        {"hi", SystemLanguage::Hindi},      {"it", SystemLanguage::Italian},    {"nl", SystemLanguage::Dutch},
        {"tr", SystemLanguage::Turkish},
    };
    for (auto& [code, language] : table)
        if (lang == code) return language;
    return SystemLanguage::Other;
}

}  // namespace engine
