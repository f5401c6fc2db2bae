#pragma once

namespace engine {

class RectTransform;
class GameObject;

// Runs the layout of a tree at once, so sizes changed this frame show in
// this frame: the groups and fitters under `root` (root included) first
// measure their children bottom up, then place them top down, width before
// height.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Whether a group or fitter on `object` is laid out by one above it (so
    // only the top-most one runs the tree's per-frame layout).
    static bool IsDrivenFromAbove(const GameObject* object);
};

}  // namespace engine
