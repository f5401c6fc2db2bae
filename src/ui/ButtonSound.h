#pragma once
#include <string>

#include "platform/scene/Component.h"

// Gives the button on its object a sound: the common click, the "upgrade"
// effect, or a named effect of the scene's choosing.
class ButtonSound : public engine::Behaviour<ButtonSound> {
public:
    bool isUpgrade = false;     // play "upgrade" instead of the click
    std::string overrideSound;  // an effect name that wins over both; "" for none
    bool useAutoClick = false;  // the button is a hold-to-repeat one, sounding on every repeat

    void Start() override;

private:
    void Play() const;
};
