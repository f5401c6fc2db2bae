/*
 * Lays out a tree of groups and fitters in one call. ForceRebuildLayoutImmediate first flattens
 * the tree into a breadth-first list of nodes, noting those with a group or fitter as controllers.
 * It then walks the controllers backwards, so that each group is measured after the groups below
 * it, and forwards, so that each node is fitted and placed after its parent has sized it. The
 * measuring pass leaves its results in the groups and in each child's asked sizes, and the placing
 * pass reads them from there.
 */
#include "platform/gui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/ExactComponent.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

using Group = HorizontalOrVerticalLayoutGroup;

// One object of the tree being laid out, in breadth-first order so that a
// node's laid-out children sit together and come after it.
struct Sizes {
    float min, preferred, flexible;
};

// The pointers are borrowed for one layout. A null one means that the object has no enabled
// component of that type, so a disabled component counts as absent throughout the layout.
struct Node {
    const GameObject* object = nullptr;
    Transform* transform = nullptr;  // where the anchored position lives
    RectTransform* rt = nullptr;
    Group* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    const LayoutElement* element = nullptr;
    int firstKid = 0, kidCount = 0;           // children in the list (active, with a rectangle)
    Sizes asked[2] = {{0, 0, 0}, {0, 0, 0}};  // what it asks of its group, along x and y
};

// Collects everything the layout needs in a single walk over the components, instead of one lookup
// per type.
[[gnu::always_inline]] inline void Inspect(const GameObject* o, Node& n) {
    n.object = o;
    n.transform = const_cast<Transform*>(&o->transform);
    for (const auto& c : o->components()) {
        Component* p = c.get();
        if (!p->enabled()) continue;
        if (IsExactly<RectTransform>(p)) n.rt = static_cast<RectTransform*>(p);
        else if (IsExactly<LayoutElement>(p)) n.element = static_cast<LayoutElement*>(p);
        else if (IsExactly<ContentSizeFitter>(p)) n.fitter = static_cast<ContentSizeFitter*>(p);
        else if (IsExactly<VerticalLayoutGroup>(p)) n.group = static_cast<VerticalLayoutGroup*>(p);
        else if (IsExactly<HorizontalLayoutGroup>(p)) n.group = static_cast<HorizontalLayoutGroup*>(p);
    }
}

// What a node asks of its parent along an axis.
[[gnu::always_inline]] inline Sizes Asked(const Node& n, int axis) {
    // The group's measured sizes come first, then the element overrides those it sets (0 or more),
    // then preferred is raised to min. A group asking 40 min and 100 preferred, under an element
    // with minWidth 120 alone, ends at 120 and 120. The group must already have been measured on
    // this axis, or its sizes are those of an earlier layout.
    Sizes s{0.0f, 0.0f, 0.0f};
    if (n.group) s = {n.group->minSize(axis), n.group->preferredSize(axis), n.group->flexibleSize(axis)};
    if (const LayoutElement* e = n.element) {
        const float mn = axis == 0 ? e->minWidth : e->minHeight;
        const float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0.0f) s.min = mn;
        if (pr >= 0.0f) s.preferred = pr;
        if (fl >= 0.0f) s.flexible = fl;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

struct Tree {
    std::vector<Node> nodes;
    std::vector<Node> ignored;
    std::vector<int> controllers;  // nodes with a group or a fitter, in list order
};

// The lists are kept between calls so that a layout each frame reuses their memory. All calls
// share them, so one layout must finish before another starts, and the pointers left in them are
// not to be used afterwards.
Tree& Scratch() {
    static Tree t;
    return t;
}

class Layout {
public:
    explicit Layout(std::vector<Node>& nodes) : nodes_(nodes) {}

    [[gnu::always_inline]] void Measure(Node& n, int axis) {
        Group& g = *n.group;
        const bool control = axis == 0 ? g.childControlWidth : g.childControlHeight;
        const bool expand = axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
        const float pad = axis == 0 ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
        // True when the axis runs across the stacking direction: x for a column, y for a row.
        const bool across = g.isVertical() != (axis == 1);
        float mn = pad, pr = pad, fl = 0.0f;
        for (int k = 0; k < n.kidCount; ++k) {
            Node& kid = nodes_[n.firstKid + k];
            // Kept on the child so that Place works from the very sizes that were summed here.
            const Sizes s = kid.asked[axis] = ChildSizes(kid, axis, control, expand);
            // Across the stack the largest child decides; along it the children add up. A column
            // with padding 10 + 10, spacing 5 and three children preferring 30 asks for 20 + 90 +
            // 10 = 120 in height.
            if (across) {
                mn = std::max(mn, s.min + pad);
                pr = std::max(pr, s.preferred + pad);
                fl = std::max(fl, s.flexible);
            } else {
                mn += s.min;
                pr += s.preferred;
                fl += s.flexible;
            }
        }
        if (!across && n.kidCount > 1) {
            mn += g.spacing * static_cast<float>(n.kidCount - 1);
            pr += g.spacing * static_cast<float>(n.kidCount - 1);
        }
        g.SetMeasured(axis, mn, std::max(mn, pr), fl);
    }

    void Fit(Node& n, int axis) {
        const ContentSizeFitter::FitMode mode = axis == 0 ? n.fitter->horizontalFit : n.fitter->verticalFit;
        if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
        const Sizes s = Asked(n, axis);
        n.rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                        mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
    }

    void Place(Node& n, int axis) {
        Group& g = *n.group;
        const bool control = axis == 0 ? g.childControlWidth : g.childControlHeight;
        const float pad = axis == 0 ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
        const float start = axis == 0 ? g.padding.left : g.padding.top;
        const int a = static_cast<int>(g.childAlignment);
        // The alignment value is read as a 3 by 3 grid, row by row: 5 gives 1.0 along x (right)
        // and 0.5 along y (middle).
        const float align = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
        const bool across = g.isVertical() != (axis == 1);
        const float size = n.rt->size()[axis];
        // Leading padding plus the aligned share of the spare room: size 200, needed 100, padding
        // 10 + 10 and align 0.5 give 10 + 80 * 0.5 = 50.
        auto startOffset = [&](float needed) { return start + (size - needed - pad) * align; };

        if (across) {
            const float inner = size - pad;
            for (int k = 0; k < n.kidCount; ++k) {
                Node& c = nodes_[n.firstKid + k];
                const Sizes& s = c.asked[axis];
                const float space = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
                const float at = startOffset(space);
                if (control) Set(c, axis, at, space);
                else Set(c, axis, at + (space - c.rt->sizeDelta[axis]) * align, c.rt->sizeDelta[axis]);
            }
            return;
        }
        float pos = start;
        float perFlex = 0.0f;
        const float surplus = size - g.preferredSize(axis);
        if (surplus > 0.0f) {
            // Without flexible children the whole block is aligned; otherwise they share the
            // surplus and fill it. A surplus of 80 over a total flexibility of 2 gives 40 per
            // unit. The padding is taken off because preferredSize includes it and startOffset
            // subtracts it again.
            if (g.flexibleSize(axis) == 0.0f) pos = startOffset(g.preferredSize(axis) - pad);
            else perFlex = surplus / g.flexibleSize(axis);
        }
        float t = 0.0f;
        // t runs from 0 at the group's min size to 1 at its preferred size: for 100 and 200, a
        // size of 150 gives 0.5, and a child asking 20 to 60 gets 40. Below the min size t stays
        // 0, so children keep their min and overflow. The test avoids dividing by zero; when the
        // two are equal no child has a range to grow through.
        if (g.minSize(axis) != g.preferredSize(axis))
            t = std::clamp((size - g.minSize(axis)) / (g.preferredSize(axis) - g.minSize(axis)), 0.0f, 1.0f);
        for (int k = 0; k < n.kidCount; ++k) {
            Node& c = nodes_[n.firstKid + k];
            const Sizes& s = c.asked[axis];
            const float childSize = s.min + (s.preferred - s.min) * t + s.flexible * perFlex;
            if (control) Set(c, axis, pos, childSize);
            else Set(c, axis, pos + (childSize - c.rt->sizeDelta[axis]) * align, c.rt->sizeDelta[axis]);
            // Advances by the slot, not by the child's own size, so children that keep their size
            // are still spread over the expanded slots.
            pos += childSize + g.spacing;
        }
    }

private:
    [[gnu::always_inline]] Sizes ChildSizes(const Node& c, int axis, bool control, bool expand) const {
        Sizes s;
        if (control) {
            s = Asked(c, axis);
        } else {
            // Equal min and preferred keep the slot from shrinking below the child's own size.
            const float own = c.rt->sizeDelta[axis];
            s = {own, own, 0.0f};
        }
        // Forced expansion gives every child at least one share of the surplus, even one that asks
        // for none.
        if (expand) s.flexible = std::max(s.flexible, 1.0f);
        return s;
    }

    // Pins the child to its parent's left (x) or top (y) edge, `pos` in from it.
    static void Set(Node& c, int axis, float pos, float size) {
        RectTransform& r = *c.rt;
        glm::vec3& p = c.transform->localPosition;  // the anchored position
        // The position is that of the pivot, not of the edge: pos 10, size 100 and pivot 0.5 give
        // x = 60, and y = -60 because y grows upwards from the top edge.
        if (axis == 0) {
            r.anchorMin.x = r.anchorMax.x = 0.0f;
            p.x = pos + size * r.pivot.x;
        } else {
            r.anchorMin.y = r.anchorMax.y = 1.0f;
            p.y = -pos - size * (1.0f - r.pivot.y);
        }
        // With both anchors at one point on this axis, sizeDelta is the size itself, whatever the
        // parent's size.
        r.sizeDelta[axis] = size;
    }

    std::vector<Node>& nodes_;
};

bool Ignored(const Node& n) { return n.element && n.element->ignoreLayout; }

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    std::vector<Node>& nodes = Scratch().nodes;
    std::vector<Node>& ignored = Scratch().ignored;
    std::vector<int>& controllers = Scratch().controllers;
    controllers.clear();
    nodes.clear();
    Node first;
    Inspect(root->gameObject(), first);
    nodes.push_back(first);
    // The list grows while it is walked, and growing can move the nodes, so they are reached by
    // index and no reference is held across an insertion.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const GameObject* o = nodes[i].object;
        nodes[i].firstKid = static_cast<int>(nodes.size());
        if (nodes[i].group || nodes[i].fitter) controllers.push_back(static_cast<int>(i));
        // Only a group lays out what is below it; a group or fitter under
        // anything else is a layout root of its own.
        if (!nodes[i].group) continue;
        int count = 0;
        ignored.clear();
        for (int c = 0, n = o->childCount(); c < n; ++c) {
            const GameObject* child = o->GetChild(c);
            // Inactive children, and below those without an enabled rectangle, get no node, so
            // they take up neither room nor spacing.
            if (!child->activeSelf()) continue;
            Node& kid = nodes.emplace_back();
            Inspect(child, kid);
            if (!kid.rt) {
                nodes.pop_back();
                continue;
            }
            // Ignored children keep their place but are still laid out inside;
            // they go after the block of laid-out ones, which is all a group sees.
            if (Ignored(kid)) {
                ignored.push_back(kid);
                nodes.pop_back();
                continue;
            }
            ++count;
        }
        nodes.insert(nodes.end(), ignored.begin(), ignored.end());
        nodes[i].kidCount = count;
    }
    // No size asked for here depends on the other axis (labels do not wrap
    // into the layout), so both axes are measured in one pass and placed in
    // the next, width before height at every node.
    Layout layout(nodes);
    // Backwards through a breadth-first list means children before parents: a group's sizes must
    // be ready before its parent asks for them.
    for (std::size_t k = controllers.size(); k-- > 0;)
        if (Node& n = nodes[controllers[k]]; n.group) {
            layout.Measure(n, 0);
            layout.Measure(n, 1);
        }
    // Forwards means parents before children: Place writes a child's sizeDelta, which the child's
    // own Fit and Place then start from.
    for (int i : controllers) {
        Node& n = nodes[i];
        for (int axis = 0; axis < 2; ++axis) {
            // The fitter goes first because Place divides up the size that it sets. Only the root
            // can lack a rectangle here, when its own is disabled; it is then measured but not
            // placed.
            if (n.fitter && n.rt) layout.Fit(n, axis);
            if (n.group && n.rt) layout.Place(n, axis);
        }
    }
}

bool LayoutRebuilder::IsDrivenFromAbove(const GameObject* object) {
    const GameObject* parent = object ? object->parent() : nullptr;
    if (!parent) return false;
    // A disabled LayoutElement does not take the object out of its group, which matches how
    // Inspect treats it.
    if (const auto* e = ExactComponent<LayoutElement>(object); e && e->enabled() && e->ignoreLayout) return false;
    const auto* g = parent->GetComponent<HorizontalOrVerticalLayoutGroup>();
    return g && g->isActiveAndEnabled();
}

}  // namespace engine
