/*
 * Each started label remembers its scene text as a key and joins a shared list, which UpdateTexts
 * walks to translate the labels again after a language change.
 */
#include "text/TextTranslator.h"

#include "platform/Prefs.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/Translator.h"

std::vector<engine::Ref<TextTranslator>> TextTranslator::allTexts;

void TextTranslator::UpdateTexts() {
    for (const auto& label : allTexts)
        if (TextTranslator* t = label.Get()) t->ReTranslate();
}

bool TextTranslator::LanguageCanBold() {
    const std::string language = engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY);
    return language != "Chinese" && language != "Japanese" && language != "Korean";
}

void TextTranslator::ReTranslate() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    label->fontStyle = LanguageCanBold() && originallyBold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    label->text = Translator::Translate(englishTranslation);
    // The renderer picks script, direction and font by it.
    label->language = engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY);
}

void TextTranslator::Start() {
    // The key and the bold flag must be read before ReTranslate, which overwrites both the text
    // and the style; a later switch could not recover them from the label.
    if (auto* label = GetComponent<engine::Text>()) {
        englishTranslation = label->text;
        originallyBold = label->fontStyle == engine::FontStyle::Bold;
    }
    ReTranslate();
    allTexts.emplace_back(this);
}
