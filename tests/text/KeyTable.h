#pragma once
// A small translation table for tests: every key's text in a language is
// "key/Language", and the English cell is the key itself.
#include <iterator>
#include <string>
#include <vector>

#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"

namespace key_table {

inline const char* const LANGUAGES[] = {"English", "Chinese",    "Spanish",    "Russian",   "Polish",
                                        "French",  "Japanese",   "Portuguese", "Ukrainian", "Korean",
                                        "German",  "Vietnamese", "Arabic",     "Hindi"};

inline std::string Table(const std::vector<std::string>& keys) {
    std::string table = "\"Key\"";
    for (const char* l : LANGUAGES) table += std::string(",\"") + l + "\"";
    table += "\n";
    for (const auto& key : keys) {
        table += "\"" + key + "\",\"" + key + "\"";
        for (std::size_t i = 1; i < std::size(LANGUAGES); ++i) table += ",\"" + key + "/" + LANGUAGES[i] + "\"";
        table += "\n";
    }
    return table;
}

// A label of the scene whose text is `key`, translated by its TextTranslator.
inline engine::Text* Label(const std::string& key, engine::FontStyle style = engine::FontStyle::Normal,
                           engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create(key, parent);
    auto* text = o->AddComponent<engine::Text>();
    text->text = key;
    text->fontStyle = style;
    o->AddComponent<TextTranslator>();
    return text;
}

}  // namespace key_table
