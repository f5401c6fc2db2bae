#pragma once
#include <string>

#include "platform/scene/Component.h"

// Chooses the game's language once, on the first run, from the device
// language, and switches it when the player picks one from the language list.
// The choice lives in the preference "language".
class LanguageDetector : public engine::Behaviour<LanguageDetector> {
public:
    // Bound to the language list's buttons, each passing a language name.
    // Stores the name as given, then refreshes every translated text that is
    // not set every frame: the labels, the equipment cards, the research list
    // and the shop's idle cap.
    void SetLanguage(const std::string& language);

    // The first-run choice; a stored language is kept.
    void Awake() override;
};
