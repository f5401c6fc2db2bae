#pragma once

namespace engine {
class GameObject;
}

// The inspector's screen controls, hidden, appended to `parent` (an element
// of a canvas over the room): `inspectUI` holds the previous and next arrows
// at the bottom and lets every other touch through to the room, which turns
// and zooms the item; `stopInspectButton` (top right) ends the inspection.
// The scene sets both on the rig.
struct InspectorControls {
    engine::GameObject* inspectUI = nullptr;
    engine::GameObject* stopInspectButton = nullptr;
};
InspectorControls BuildInspectorControls(engine::GameObject* parent);
