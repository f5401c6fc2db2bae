#pragma once
#include <string>

#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"

// A button of the language list: its face shows `currentColor` while
// `language` is the game's language, else `normalColor`.
class LanguageButton : public engine::Behaviour<LanguageButton> {
public:
    std::string language;
    engine::Ref<engine::Image> face;
    engine::Color normalColor = engine::Color::white();
    engine::Color currentColor = engine::Color::white();

    void OnEnable() override { Update(); }
    void Update() override;
};
