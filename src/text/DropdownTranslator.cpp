#include "text/DropdownTranslator.h"

#include <algorithm>

#include "platform/Prefs.h"
#include "platform/gui/Dropdown.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/Translator.h"

std::vector<engine::Ref<DropdownTranslator>> DropdownTranslator::allDropdowns;

void DropdownTranslator::UpdateDropdowns() {
    for (const auto& dropdown : allDropdowns)
        if (DropdownTranslator* d = dropdown.Get()) d->ReTranslate();
}

void DropdownTranslator::ReTranslate() {
    auto* dropdown = GetComponent<engine::Dropdown>();
    if (!dropdown) return;
    const std::size_t count = std::min(dropdown->options.size(), englishTranslation.size());
    for (std::size_t i = 0; i < count; ++i) dropdown->options[i].text = Translator::Translate(englishTranslation[i]);
    // The caption shows the chosen option, so a dropdown set to another
    // option than the first does not show the first one's text.
    dropdown->RefreshShownValue();
    // The caption and the rows cloned from the template render as the language they were translated to.
    const std::string language = engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY);
    if (engine::Text* caption = dropdown->captionText.Get()) caption->language = language;
    if (engine::GameObject* row = dropdown->itemTemplate.Get())
        if (auto* text = row->GetComponentInChildren<engine::Text>(true)) text->language = language;
}

void DropdownTranslator::Start() {
    englishTranslation.clear();
    if (auto* dropdown = GetComponent<engine::Dropdown>())
        for (const auto& option : dropdown->options) englishTranslation.push_back(option.text);
    ReTranslate();
    allDropdowns.emplace_back(this);
}
