/*
 * Sends the panel's text as one web request and pays gold for a rewarding reply. SendFeedback
 * hands the text to a coroutine, which loads the settings afresh, awaits the reply and changes the
 * stored balance that the shop also uses.
 */
#include "services/FeedbackManager.h"

#include "platform/Http.h"
#include "platform/Log.h"
#include "services/ShopManager.h"
#include "store/PersistentDict.h"

void FeedbackManager::OpenFeedback() {
    if (feedbackUI) feedbackUI->SetActive(true);
}

void FeedbackManager::CloseFeedback() {
    if (feedbackUI) feedbackUI->SetActive(false);
}

void FeedbackManager::SendFeedback() {
    // The routine takes its text by value, so clearing the input next cannot blank a message under
    // way.
    StartCoroutine(SendFeedbackRoutine(feedbackInput ? feedbackInput->text() : std::string()));
    if (feedbackInput) feedbackInput->SetText("");
    CloseFeedback();
}

std::string FeedbackManager::FeedbackUrl(const Settings& settings, const std::string& message) {
    return "http://" + settings.feedbackHost + ":" + std::to_string(settings.feedbackPort) + FEEDBACK_PATH +
           "?input=" + engine::Http::EscapeURL(message);
}

engine::Routine FeedbackManager::SendFeedbackRoutine(std::string text) {
    const Settings settings = Settings::Load();
    const engine::HttpResult result =
        co_await engine::Http::Get(FeedbackUrl(settings, MESSAGE_PREFIX + text), settings.feedbackTimeoutSeconds);
    if (result.success) {
        // The balance is read after the wait, so gold earned or spent meanwhile is kept: 120
        // becomes 50120.
        if (result.body.find("money") != std::string::npos)
            PersistentDict::SetInt(ShopManager::GOLD_KEY,
                                   PersistentDict::GetInt(ShopManager::GOLD_KEY) + FEEDBACK_REWARD, true);
        engine::Log::Info("Feedback sent successfully!");
    } else {
        engine::Log::Warning("Warning: " + result.error);
    }
}
