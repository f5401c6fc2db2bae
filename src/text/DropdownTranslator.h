#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

// Sits on a dropdown whose scene option texts are English keys and
// translates them once, when the dropdown starts; a later language switch
// leaves them as they are.
class DropdownTranslator : public engine::Behaviour<DropdownTranslator> {
public:
    // Every dropdown that has started, in start order. Destroyed ones stay
    // listed and test empty; tests may clear the list between scenes.
    static std::vector<engine::Ref<DropdownTranslator>> allDropdowns;

    std::vector<std::string> englishTranslation;  // the option texts at start, in order

    // Re-translates every listed dropdown that still exists.
    static void UpdateDropdowns();

    // Option texts and caption for the current language.
    void ReTranslate();

    void Start() override;
};
