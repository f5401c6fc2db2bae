#pragma once
#include <string>

#include "platform/gui/InputField.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "services/Settings.h"

// The feedback panel: the player's text goes to the maker's server in one
// GET request; a reply that mentions "money" pays 50000 gold. Put it on an
// object that stays active: hiding the panel must not stop a request under way.
class FeedbackManager : public engine::Behaviour<FeedbackManager> {
public:
    static constexpr const char* MESSAGE_PREFIX = "[QUERNHOLD]\n";
    static constexpr const char* FEEDBACK_PATH = "/feedback";
    static constexpr int FEEDBACK_REWARD = 50000;

    engine::Ref<engine::GameObject> feedbackUI;
    engine::Ref<engine::InputField> feedbackInput;

    void OpenFeedback();
    void CloseFeedback();
    // Sends the input's text, clears the input and hides the panel.
    void SendFeedback();
    engine::Routine SendFeedbackRoutine(std::string text);

    // The request's address for `message`; the message is only ever escaped
    // into the query value.
    static std::string FeedbackUrl(const Settings& settings, const std::string& message);
};
