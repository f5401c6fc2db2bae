#pragma once
#include <string>

namespace engine {

// The device's languages as the platform reports them.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Russian,
    Polish,
    French,
    Japanese,
    Portuguese,
    Ukrainian,
    Korean,
    German,
    Vietnamese,
    Arabic,
    Hindi,
    Italian,
    Dutch,
    Turkish,
    Other
};

class Locale {
public:
    static SystemLanguage GetSystemLanguage();
    // The device's decimal separator, "." or ",".
    static const std::string& DecimalSeparator();

    // Set by the host from the system locale (or by tests).
    static void SetSystemLanguage(SystemLanguage language);
    static void SetDecimalSeparator(std::string separator);
    // Maps a BCP 47 tag such as "pt-BR", "zh-Hant" or "en_US.UTF-8" to a language.
    static SystemLanguage FromTag(const std::string& tag);
};

}  // namespace engine
