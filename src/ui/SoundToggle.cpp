#include "ui/SoundToggle.h"

#include <string>

#include "text/Translator.h"
#include "ui/SoundManager.h"

void SoundToggle::Toggle() { SoundManager::SetSoundOff(!SoundManager::SoundOff()); }

void SoundToggle::Update() {
    const bool off = SoundManager::SoundOff();
    if (face) face->color = off ? offColor : onColor;
    if (!stateText) return;
    // Set only on change, so the label is not laid out again every frame.
    std::string words = Translator::Translate(off ? "OFF" : "ON");
    if (stateText->text != words) stateText->text = std::move(words);
}
