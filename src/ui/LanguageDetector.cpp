/*
 * Keeps the language preference and brings the shown texts in line with it. Awake fills the
 * preference from the device language when none is stored, while SetLanguage overwrites it and
 * then refreshes the labels and whichever managers exist.
 */
#include "ui/LanguageDetector.h"

#include "economy/EquipmentManager.h"
#include "economy/UpgradesManager.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "services/ShopManager.h"
#include "text/TextTranslator.h"

namespace {
// The first run starts every device language the table carries in that
// language, and any other in English.
const char* LanguageFor(engine::SystemLanguage device) {
    using L = engine::SystemLanguage;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new one; until it is listed it falls through to English below.
    switch (device) {
        case L::English: return "English";
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional: return "Chinese";
        case L::Spanish: return "Spanish";
        case L::Russian: return "Russian";
        case L::Polish: return "Polish";
        case L::French: return "French";
        case L::Japanese: return "Japanese";
        case L::Portuguese: return "Portuguese";
        case L::Ukrainian: return "Ukrainian";
        case L::Korean: return "Korean";
        case L::German: return "German";
        case L::Vietnamese: return "Vietnamese";
        case L::Arabic: return "Arabic";
        case L::Hindi: return "Hindi";
        case L::Unknown:
        case L::Italian:
        case L::Dutch:
        case L::Turkish:
        case L::Other: break;
    }
    return "English";
}
}  // namespace

void LanguageDetector::SetLanguage(const std::string& language) {
    // Written before the refreshes, so that whatever reads the preference during them finds the
    // new language.
    engine::Prefs::SetString(engine::Prefs::LANGUAGE_KEY, language);
    TextTranslator::UpdateTexts();
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
    if (UpgradesManager::instance) UpgradesManager::instance->UpdateUpgrades();
    // The shop's idle cap carries unit letters and is written only on purchases.
    if (ShopManager::instance) ShopManager::instance->UpdateBatteries();
}

void LanguageDetector::Awake() {
    // Any stored name ends the method here, so a player's pick survives later starts.
    if (!engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY).empty()) return;
    engine::Prefs::SetString(engine::Prefs::LANGUAGE_KEY, LanguageFor(engine::Locale::GetSystemLanguage()));
}
