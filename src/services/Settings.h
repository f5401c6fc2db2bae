#pragma once
#include <string>

// Values of the build that are not game logic: where feedback goes and which
// ad units are used. Read from the packaged "settings" file
// (assets/settings.json); a key that is missing or of the wrong kind keeps
// the default here. The environment variable QUERNHOLD_FEEDBACK_HOST moves
// the feedback host (tests point it at a local server).
struct Settings {
    std::string feedbackHost = "feedback.quernhold.example";
    int feedbackPort = 2026;
    float feedbackTimeoutSeconds = 10.0f;  // connection and whole request alike
    std::string adAppId = "quernhold-ads";
    std::string adUnitId1 = "quernhold-rewarded-1";
    std::string adUnitId2 = "quernhold-rewarded-2";

    static constexpr const char* kResourceName = "settings";
    static constexpr const char* kFeedbackHostVariable = "QUERNHOLD_FEEDBACK_HOST";

    // Reads the file afresh, so a changed file shows at the next call.
    static Settings Load();
};
