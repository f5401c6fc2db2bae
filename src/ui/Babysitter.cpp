#include "ui/Babysitter.h"

#include "store/PersistentDict.h"

Babysitter* Babysitter::instance = nullptr;

void Babysitter::Awake() {
    instance = this;
    for (auto& hint : tutorialIndicators)
        if (hint) hint->SetActive(false);
}

void Babysitter::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool Babysitter::InTutorial() const {
    return PersistentDict::GetInt(STEP_KEY) < static_cast<int>(tutorialIndicators.size());
}

void Babysitter::Advance(int fromStep) {
    if (PersistentDict::GetInt(STEP_KEY) == fromStep) PersistentDict::SetInt(STEP_KEY, fromStep + 1, false);
}
