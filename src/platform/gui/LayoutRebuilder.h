#pragma once

namespace engine {

class RectTransform;
class GameObject;

// Runs the layout of a tree at once, so sizes changed this frame show in
// this frame: `root`'s group and fitter and, below every group, its
// children's, first measuring bottom up, then placing top down, width before
// height. A group or fitter below an object without a group is a layout
// root of its own (it runs in its own per-frame pass).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Whether a group or fitter on `object` is laid out by the group of its
    // parent (so only the top-most one runs the tree's per-frame layout).
    static bool IsDrivenFromAbove(const GameObject* object);
};

}  // namespace engine
