#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The root of a rack slot's card on an Upgrade sub-tab: switches between the
// owned view and the empty view, and shows the two marks of a slot that is
// ready to be upgraded. Its views and dots are set with the card template.
class EquipmentCard : public engine::Behaviour<EquipmentCard> {
public:
    // Shows both dots, or hides both.
    void SetGreenDot(bool active);
    // Remembers whether the slot holds an item and shows the matching view;
    // with either view missing, the views stay as they are.
    void SetHaveEquipment(bool have);
    bool HaveEquipment() const { return haveEquipment; }

    // Every card starts without its dots; the first frame sets them.
    void Awake() override;

    // For the card template's builder.
    void SetViews(engine::GameObject* have, engine::GameObject* empty) {
        haveEquipmentObject = have;
        emptyEquipmentObject = empty;
    }
    void SetDots(engine::GameObject* dot, engine::GameObject* dot2) {
        greenDot = dot;
        greenDot2 = dot2;
    }

private:
    engine::Ref<engine::GameObject> haveEquipmentObject;
    engine::Ref<engine::GameObject> emptyEquipmentObject;
    bool haveEquipment = true;  // the template's value stands until the first refresh
    engine::Ref<engine::GameObject> greenDot;
    engine::Ref<engine::GameObject> greenDot2;
};
