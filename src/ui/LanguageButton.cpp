#include "ui/LanguageButton.h"

#include "platform/Prefs.h"

void LanguageButton::Update() {
    if (face) face->color = engine::Prefs::GetString("language") == language ? currentColor : normalColor;
}
