#pragma once

namespace engine {
class GameObject;
}
class FeedbackManager;
class LanguageDetector;
class PlayerData;

// The settings popup, built hidden under `parent` (an element over the whole
// screen, above the tabs), with the feedback popup after it so it draws on top.
//
//   "Settings"  the popup: "Panel/Close" hides it; "Panel/Languages/<name>"
//               are fourteen buttons, each labelled with the language's own
//               name in its own script and calling
//               LanguageDetector::SetLanguage with the table's name ("German",
//               "Japanese"...), the current one marked; "Panel/SendFeedback"
//               calls FeedbackManager::OpenFeedback; "Panel/Sound" mutes and
//               unmutes (a SoundToggle) and shows the state. With `player`, "Panel/DebugPanel"
//               holds PlayerData's four debug buttons (BuildDebugPanel); it is
//               a developer tool and stays hidden: nothing in the game shows it.
//   "Feedback"  the feedback popup, set as FeedbackManager::feedbackUI: a
//               multi-line input field that keeps newlines
//               (FeedbackManager::feedbackInput), "Panel/Send" calling
//               SendFeedback and "Panel/Cancel" calling CloseFeedback.
//
// `feedback` must sit on an object that stays active (the managers' object):
// the request outlives the popup. Returns the settings popup; a gear button
// shows it (BuildSettingsButton).
engine::GameObject* BuildSettingsContent(engine::GameObject* parent, LanguageDetector* languages,
                                         FeedbackManager* feedback, PlayerData* player = nullptr);

// A round menu button named "SettingsButton", 140 units across, whose centre
// sits (x, y) from the top-right corner of `parent`; it shows `settings`.
engine::GameObject* BuildSettingsButton(engine::GameObject* parent, engine::GameObject* settings, float x = -100.0f,
                                        float y = -100.0f);
