#pragma once
#include <string>

#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "store/PersistentDict.h"

// The small notice that stays up while the game cannot save: the headline
// and a short reason, in the player's language, until a save succeeds again.
class SaveNotice : public engine::Behaviour<SaveNotice> {
public:
    static constexpr const char* kHeadline = "Progress can't be saved";

    engine::Ref<engine::GameObject> panel;  // hidden while saving works
    engine::Ref<engine::Text> reasonText;

    // The translation key of the reason shown for a problem; empty for None.
    static std::string ReasonKey(PersistentDict::SaveProblem problem);

    void Update() override;
};
