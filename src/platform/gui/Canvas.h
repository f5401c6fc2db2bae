#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Screen.h"
#include "platform/scene/Component.h"

namespace engine {

class Graphic;

// What the renderer draws (and the hit test searches) in one frame: every
// visible Graphic in drawing order, back to front.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Rect rect;              // screen pixels, origin bottom-left, y up (the element's final rectangle)
    Rect clip;              // screen pixels; draw and hit only inside it (the screen when nothing clips)
    glm::vec2 scale{1.0f};  // screen pixels per unit of the element (font sizes, sprite borders)
    int canvasOrder = 0;    // the sortingOrder of the canvas it belongs to
};

// The root of a GUI tree: its rectangle is the whole screen, whatever its
// parents, and its units are screen pixels divided by scaleFactor() (a
// CanvasScaler on the same object sets it; without one a unit is a pixel).
// A Canvas without a scaler at the root of the scene is a screen-space layer
// where a child anchored at (0,0) has its world position in screen pixels.
//
// Canvases are drawn in ascending sortingOrder (ties: the order they were
// enabled), each tree depth first, a parent before its children, children in
// sibling order; a Canvas nested in another's tree is drawn as its own canvas
// by its own order. The canvas's own transform is not used.
class Canvas final : public Behaviour<Canvas> {
public:
    int sortingOrder = 0;

    float scaleFactor() const;
    // The screen in pixels.
    static Rect ScreenRect();

    // Every enabled Graphic on an active object of every enabled canvas, back
    // to front (appended to `out`). Objects without a RectTransform pass
    // their parent's rectangle on. The renderer skips what is transparent or
    // empty; the hit test keeps the raycast targets.
    static void Collect(std::vector<CanvasItem>& out);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
