/*
 * Tints the button's face by comparing its language with the stored one.
 */
#include "ui/LanguageButton.h"

#include "platform/Prefs.h"

void LanguageButton::Update() {
    if (face)
        face->color = engine::Prefs::GetString(engine::Prefs::LANGUAGE_KEY) == language ? currentColor : normalColor;
}
