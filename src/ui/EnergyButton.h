#pragma once
#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The energy button: a press pays a tenth of a second of income with a
// rising popup; holding it lets the screen controller spend energy and raise
// the multiplier. Its face (child 1) sinks while it is held.
class EnergyButton : public engine::Behaviour<EnergyButton>,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    engine::Ref<engine::GameObject> innerButton;
    bool buttonDown = false;
    engine::Ref<engine::GameObject> cashShowerPrefab;
    engine::Ref<engine::GameObject> cashShowerParent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

private:
    void PlaceFace();
};
