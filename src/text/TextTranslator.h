#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

// Sits on a label whose scene text is an English key: the label shows the
// key's translation from its start on and again after every language switch.
// Bold type is kept only in languages whose scripts have it.
class TextTranslator : public engine::Behaviour<TextTranslator> {
public:
    // Every label that has started, in start order. Destroyed labels stay
    // listed and test empty; tests may clear the list between scenes.
    static std::vector<engine::Ref<TextTranslator>> allTexts;

    std::string englishTranslation;  // the label's text at start: its key
    bool originallyBold = false;     // bold alone, no other style, at start

    // Re-translates every listed label that still exists.
    static void UpdateTexts();
    // False while the language is one without bold type (Chinese, Japanese, Korean).
    static bool LanguageCanBold();

    // Style and text for the current language.
    void ReTranslate();

    void Start() override;
};
