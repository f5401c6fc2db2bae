#pragma once
#include <string>
#include <vector>

#include "platform/gui/ScrollRect.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The tutorial of the first GPU purchase, its craft and its collection. Its
// whole state is the store key "tutorial_step"; each hook moves the tutorial
// on only from its own step.
class Babysitter : public engine::Behaviour<Babysitter> {
public:
    static Babysitter* instance;

    // The GPU purchase list: it keeps still until the first purchase is behind the player.
    engine::Ref<engine::ScrollRect> buyGPUScroll;
    // The hint shown at step k is element k; their count is the number of steps.
    std::vector<engine::Ref<engine::GameObject>> tutorialIndicators;
    // Holders of arrows that bob up and down, and sideways; the arrow is child 0.
    std::vector<engine::Ref<engine::GameObject>> verticalArrows;
    std::vector<engine::Ref<engine::GameObject>> horizontalArrows;
    // What a tap opens over the screens (popups, panels): while one
    // of them is open the current hint steps aside, so it never covers them,
    // and it comes back once they close. Element k of `hintPanels`, when set,
    // is the panel hint k points into, which it stays over.
    std::vector<engine::Ref<engine::GameObject>> coveringPanels;
    std::vector<engine::Ref<engine::GameObject>> hintPanels;

    // The tutorial runs while the stored step is below the number of hints.
    bool InTutorial() const;

    void IntroductionClicked() { Advance(0); }
    void GPUTabClicked() { Advance(1); }
    void GPUButtonClicked() { Advance(2); }
    void CraftingTabClicked() { Advance(3); }
    void CraftingSlot1Clicked() { Advance(4); }
    void HarvestButtonClicked() { Advance(5); }
    void HomeTabClicked() { Advance(6); }
    void MoneyInstructionsClicked() { Advance(7); }

    // Publishes the instance and hides every hint.
    void Awake() override;
    // Shows the current step's hint, locks or frees the GPU list and bobs the arrows.
    void Update() override;
    void OnDestroy() override;

    static constexpr const char* STEP_KEY = "tutorial_step";
    // The step from which the GPU purchase list may scroll.
    static constexpr int SCROLL_FREE_STEP = 3;

private:
    static void Advance(int fromStep);
    // Whether a panel other than the hint's own is open.
    bool HintCovered(int step) const;
};
