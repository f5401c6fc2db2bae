/*
 * Lowers a rectangle's top edge once, in Awake, by a share of the band above the screen's safe
 * area.
 */
#include "ui/TopSafeArea.h"

#include "platform/Screen.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

void TopSafeArea::Awake() {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect) return;
    const engine::Rect safe = engine::Screen::safeArea();
    // The notch band in pixels, used as the rectangle's units.
    const float topBand = static_cast<float>(engine::Screen::height()) - safe.yMax();
    rect->SetOffsetMin({rect->offsetMin().x, 0.0f});
    // Negative offsets move the edge down: a 100-pixel band at 0.25 gives -25.
    rect->SetOffsetMax({rect->offsetMax().x, -notchShrinkRate * topBand});
}
