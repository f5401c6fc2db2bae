#pragma once
#include <string>

#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

// Pieces of a test screen: a canvas of screen pixels with an event system,
// and elements placed by their screen rectangle.
namespace gui_scene {

inline engine::GameObject* Canvas() {
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return root;
}

// An element with a hit-testable image whose bottom-left corner is at (x, y) in pixels.
inline engine::GameObject* Element(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                   float h) {
    auto* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
    rt->sizeDelta = {w, h};
    rt->SetAnchoredPosition({x, y});
    o->AddComponent<engine::Image>();
    return o;
}

}  // namespace gui_scene
