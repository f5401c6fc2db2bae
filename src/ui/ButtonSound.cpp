#include "ui/ButtonSound.h"

#include "platform/gui/Button.h"
#include "platform/scene/GameObject.h"
#include "ui/AutoClickButton.h"
#include "ui/SoundManager.h"

void ButtonSound::Start() {
    // The listener reads the fields at each click, and goes quiet if this
    // component is destroyed before its button.
    engine::Ref<ButtonSound> self(this);
    auto listener = [self] {
        if (self) self->Play();
    };
    if (useAutoClick) {
        if (auto* button = GetComponent<AutoClickButton>()) button->AddListener(listener);
    } else if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(listener);
    }
}

void ButtonSound::Play() const {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (!overrideSound.empty()) sound->PlaySound(overrideSound);
    else if (isUpgrade) sound->PlaySound("upgrade");
    else sound->ButtonSound();
}
