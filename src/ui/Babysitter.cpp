/*
 * Drives a step-by-step tutorial from a single stored number. The click hooks raise that number
 * through Advance. Update reads it afresh every frame to choose the hint, lock the list and swing
 * the arrows.
 */
#include "ui/Babysitter.h"

#include <cmath>

#include "platform/Screen.h"
#include "platform/scene/Time.h"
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
    // A hook called out of turn changes nothing: at step 4, GPUTabClicked passes 1 and the store
    // stays at 4.
    if (PersistentDict::GetInt(STEP_KEY) == fromStep) PersistentDict::SetInt(STEP_KEY, fromStep + 1, false);
}

bool Babysitter::HintCovered(int step) const {
    // A step without an entry leaves this null, and then no open panel is exempt.
    const engine::GameObject* own = step >= 0 && step < static_cast<int>(hintPanels.size()) ? hintPanels[step].Get()
                                                                                            : nullptr;
    for (const auto& panel : coveringPanels)
        if (panel && panel.Get() != own && panel->activeInHierarchy()) return true;
    return false;
}

void Babysitter::Update() {
    const int step = PersistentDict::GetInt(STEP_KEY);
    const int steps = static_cast<int>(tutorialIndicators.size());
    const bool covered = HintCovered(step);
    for (int k = 0; k < steps; ++k)
        if (auto& hint = tutorialIndicators[k]) hint->SetActive(k == step && !covered);

    if (buyGPUScroll) {
        if (step < SCROLL_FREE_STEP) buyGPUScroll->vertical = false;
        else if (!buyGPUScroll->vertical) buyGPUScroll->vertical = true;
    }

    // The return comes after the hint loop, so the frame that finds the tutorial over still hides
    // the last hint.
    if (step >= steps) return;
    // Every arrow swings in phase by a hundredth of the screen height.
    const float swing = static_cast<float>(engine::Screen::height()) / 100.0f * std::sin(3.5f * engine::Time::time);
    // The offset replaces the arrow's local position, so the holder decides where it swings; at a
    // screen height of 2000 it moves 20 either way.
    auto bob = [](const std::vector<engine::Ref<engine::GameObject>>& holders, glm::vec3 offset) {
        for (auto& holder : holders)
            if (holder && holder->activeSelf() && holder->childCount() > 0)
                holder->GetChild(0)->transform.localPosition = offset;
    };
    bob(verticalArrows, {0.0f, swing, 0.0f});
    bob(horizontalArrows, {swing, 0.0f, 0.0f});
}
