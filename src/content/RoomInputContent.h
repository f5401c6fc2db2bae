#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace engine {
class EventSystem;
class GameObject;
}  // namespace engine
class BackgroundButton;
class UIManager;

// Where bonus lights come up, in room units: in front of the home camera,
// between it and the racks. A light stands up to one unit left of and below
// its place, so each place keeps that square in the middle of the view, where
// the narrowest phone still shows it, above the energy button and below the
// top bar.
inline const std::vector<glm::vec3> kBonusLightPlaces = {
    {-6.2f, 2.6f, -5.5f},
    {-6.78f, 3.0f, -5.0f},
    {-6.17f, 2.6f, -4.2f},
    {-6.85f, 2.65f, -4.6f},
};

// The room's touch input: under `canvas`, the full-screen background element
// carrying the BackgroundButton (wired as `events`' background, so touches
// that hit no GUI element land on it), panning `panAnchor`; under `room`, the
// bonus-light places and the hidden bonus-light template (under `templates`).
BackgroundButton* BuildRoomInput(engine::GameObject* canvas, engine::EventSystem* events,
                                 engine::GameObject* panAnchor, engine::GameObject* room,
                                 engine::GameObject* templates);

// The bonus light as the room shows it: a blinking red lamp with sparks, its
// collider, WarningLight and point light on the root, the glow at child 0 and
// the sparks at child 1.
engine::GameObject* BuildBonusLight(engine::GameObject* parent);

// The hidden cash and gold popup templates (under `templates`) and the popup
// layer, a root canvas of screen pixels above the screens, wired into `ui`.
// A popup's icon is child 0, its amount label child 1.
void BuildAmountPopups(engine::GameObject* templates, UIManager* ui);
