#pragma once
#include <string>

#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"

// A raised button whose face sinks while pressed. It fires on release, and
// only if the finger is still on it: sliding off cancels the press.
class ThickButton : public engine::Behaviour<ThickButton>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
public:
    engine::Event<> onClick;                      // bound by the scene
    engine::Ref<engine::GameObject> innerButton;  // the face
    std::string buttonSound;                      // a sound effect's name; "" plays the common click
    bool buttonDown = false;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

    void OnEnable() override;
    void Update() override;

private:
    void PlaceFace();
};
