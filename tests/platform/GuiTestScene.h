#pragma once
// Small builders for GUI test scenes.
#include <string>

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace guitest {

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    auto* o = engine::GameObject::Create(name);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>()->sortingOrder = order;
    return o;
}

// A rectangle with equal anchors at `anchor`, its pivot there too unless given.
inline engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                       glm::vec2 pos, glm::vec2 size, glm::vec2 pivot = glm::vec2(-1.0f)) {
    auto* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot.x < 0 ? anchor : pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A full-parent rectangle with an Image that takes taps.
inline engine::Image* MakePanel(const std::string& name, engine::GameObject* parent) {
    auto* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return o->AddComponent<engine::Image>();
}

inline engine::Image* AddImage(engine::RectTransform* rt) { return rt->gameObject()->AddComponent<engine::Image>(); }

}  // namespace guitest
