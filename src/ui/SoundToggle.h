#pragma once
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"

// The Settings control for muting: Toggle flips the store key "sound_off",
// and every frame the label shows the current state in the current language
// ("ON" or "OFF") on a face of the matching colour.
class SoundToggle : public engine::Behaviour<SoundToggle> {
public:
    engine::Ref<engine::Text> stateText;
    engine::Ref<engine::Image> face;
    engine::Color onColor = engine::Color::white();
    engine::Color offColor = engine::Color::white();

    void Toggle();
    void Update() override;
};
