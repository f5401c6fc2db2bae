/*
 * Passes each state to whichever linked objects exist: the dots are switched one by one, while the
 * two views change only together.
 */
#include "economy/EquipmentCard.h"

void EquipmentCard::SetGreenDot(bool active) {
    if (greenDot) greenDot->SetActive(active);
    if (greenDot2) greenDot2->SetActive(active);
}

void EquipmentCard::SetHaveEquipment(bool have) {
    haveEquipment = have;
    if (!haveEquipmentObject || !emptyEquipmentObject) return;
    haveEquipmentObject->SetActive(have);
    emptyEquipmentObject->SetActive(!have);
}

void EquipmentCard::Awake() { SetGreenDot(false); }
