#include "platform/gui/LayoutRebuilder.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

using Group = HorizontalOrVerticalLayoutGroup;

// One object of the tree being laid out, in breadth-first order so that a
// node's laid-out children sit together and come after it.
struct Node {
    const GameObject* object = nullptr;
    RectTransform* rt = nullptr;
    Group* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    const LayoutElement* element = nullptr;
    int firstKid = 0, kidCount = 0;  // children in the list (active, with a rectangle)
};

void Inspect(const GameObject* o, Node& n) {
    n.object = o;
    for (const auto& c : o->components()) {
        Component* p = c.get();
        if (!p->enabled()) continue;
        const std::type_info& t = typeid(*p);
        if (t == typeid(RectTransform)) n.rt = static_cast<RectTransform*>(p);
        else if (t == typeid(LayoutElement)) n.element = static_cast<LayoutElement*>(p);
        else if (t == typeid(ContentSizeFitter)) n.fitter = static_cast<ContentSizeFitter*>(p);
        else if (t == typeid(VerticalLayoutGroup) || t == typeid(HorizontalLayoutGroup)) n.group = static_cast<Group*>(p);
        else if (auto* g = dynamic_cast<Group*>(p)) n.group = g;
    }
}

struct Sizes {
    float min, preferred, flexible;
};

// What a node asks of its parent along an axis.
Sizes Asked(const Node& n, int axis) {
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
};

Tree& Scratch() {
    static Tree t;
    return t;
}

class Layout {
public:
    explicit Layout(std::vector<Node>& nodes) : nodes_(nodes) {}

    void Measure(Node& n, int axis) {
        Group& g = *n.group;
        const bool control = axis == 0 ? g.childControlWidth : g.childControlHeight;
        const bool expand = axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
        const float pad = axis == 0 ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
        const bool across = g.isVertical() != (axis == 1);
        float mn = pad, pr = pad, fl = 0.0f;
        for (int k = 0; k < n.kidCount; ++k) {
            const Sizes s = ChildSizes(nodes_[n.firstKid + k], axis, control, expand);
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
        const bool expand = axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
        const float pad = axis == 0 ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
        const float start = axis == 0 ? g.padding.left : g.padding.top;
        const int a = static_cast<int>(g.childAlignment);
        const float align = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
        const bool across = g.isVertical() != (axis == 1);
        const float size = n.rt->size()[axis];
        auto startOffset = [&](float needed) { return start + (size - needed - pad) * align; };

        if (across) {
            const float inner = size - pad;
            for (int k = 0; k < n.kidCount; ++k) {
                Node& c = nodes_[n.firstKid + k];
                const Sizes s = ChildSizes(c, axis, control, expand);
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
            if (g.flexibleSize(axis) == 0.0f) pos = startOffset(g.preferredSize(axis) - pad);
            else perFlex = surplus / g.flexibleSize(axis);
        }
        float t = 0.0f;
        if (g.minSize(axis) != g.preferredSize(axis))
            t = std::clamp((size - g.minSize(axis)) / (g.preferredSize(axis) - g.minSize(axis)), 0.0f, 1.0f);
        for (int k = 0; k < n.kidCount; ++k) {
            Node& c = nodes_[n.firstKid + k];
            const Sizes s = ChildSizes(c, axis, control, expand);
            const float childSize = s.min + (s.preferred - s.min) * t + s.flexible * perFlex;
            if (control) Set(c, axis, pos, childSize);
            else Set(c, axis, pos + (childSize - c.rt->sizeDelta[axis]) * align, c.rt->sizeDelta[axis]);
            pos += childSize + g.spacing;
        }
    }

private:
    Sizes ChildSizes(const Node& c, int axis, bool control, bool expand) const {
        Sizes s;
        if (control) {
            s = Asked(c, axis);
        } else {
            const float own = c.rt->sizeDelta[axis];
            s = {own, own, 0.0f};
        }
        if (expand) s.flexible = std::max(s.flexible, 1.0f);
        return s;
    }

    // Pins the child to its parent's left (x) or top (y) edge, `pos` in from it.
    static void Set(Node& c, int axis, float pos, float size) {
        RectTransform& r = *c.rt;
        glm::vec2 p = r.anchoredPosition();
        if (axis == 0) {
            r.anchorMin.x = r.anchorMax.x = 0.0f;
            p.x = pos + size * r.pivot.x;
        } else {
            r.anchorMin.y = r.anchorMax.y = 1.0f;
            p.y = -pos - size * (1.0f - r.pivot.y);
        }
        r.sizeDelta[axis] = size;
        r.SetAnchoredPosition(p);
    }

    std::vector<Node>& nodes_;
};

bool Ignored(const Node& n) { return n.element && n.element->ignoreLayout; }

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    std::vector<Node>& nodes = Scratch().nodes;
    nodes.clear();
    Node first;
    Inspect(root->gameObject(), first);
    nodes.push_back(first);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const GameObject* o = nodes[i].object;
        nodes[i].firstKid = static_cast<int>(nodes.size());
        int count = 0;
        for (int c = 0, n = o->childCount(); c < n; ++c) {
            const GameObject* child = o->GetChild(c);
            if (!child->activeSelf()) continue;
            Node kid;
            Inspect(child, kid);
            if (!kid.rt) continue;
            // Ignored children keep their place but are still laid out inside.
            if (Ignored(kid)) {
                nodes.push_back(kid);
                continue;
            }
            // Laid-out children come first in the block so groups see only them.
            nodes.insert(nodes.begin() + nodes[i].firstKid + count, kid);
            ++count;
        }
        nodes[i].kidCount = count;
    }
    Layout layout(nodes);
    for (int axis = 0; axis < 2; ++axis) {
        for (std::size_t i = nodes.size(); i-- > 0;)
            if (nodes[i].group) layout.Measure(nodes[i], axis);
        for (Node& n : nodes) {
            if (n.fitter && n.rt) layout.Fit(n, axis);
            if (n.group && n.rt) layout.Place(n, axis);
        }
    }
}

bool LayoutRebuilder::IsDrivenFromAbove(const GameObject* object) {
    const GameObject* parent = object ? object->parent() : nullptr;
    if (!parent) return false;
    if (const auto* e = object->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) return false;
    const auto* g = parent->GetComponent<HorizontalOrVerticalLayoutGroup>();
    return g && g->isActiveAndEnabled();
}

}  // namespace engine
