/*
 * Checks how the feedback and ad settings are put together from built-in defaults, a JSON resource
 * and an environment variable. Values are judged one at a time, so a bad one falls back to its
 * default without spoiling its neighbours. Resource overrides supply the JSON text for each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/headless/HeadlessHost.h"
#include "platform/Resources.h"
#include "services/Settings.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    // Cleared before as well as after: a variable set in the shell that runs the tests would
    // otherwise replace the host and fail the comparisons with the defaults.
    void SetUp() override { unsetenv(Settings::kFeedbackHostVariable); }
    void TearDown() override { unsetenv(Settings::kFeedbackHostVariable); }
    static void File(std::optional<std::string> text) {
        engine::Resources::SetOverride(Settings::kResourceName, text);
    }
};

TEST_F(SettingsTest, TheShippedFileHoldsTheDefaults) {
    const Settings shipped = Settings::Load();
    const Settings defaults;
    EXPECT_EQ(shipped.feedbackHost, defaults.feedbackHost);
    EXPECT_EQ(shipped.feedbackPort, 2026);
    EXPECT_EQ(shipped.feedbackTimeoutSeconds, defaults.feedbackTimeoutSeconds);
    EXPECT_EQ(shipped.adAppId, defaults.adAppId);
    EXPECT_EQ(shipped.adUnitId1, defaults.adUnitId1);
    EXPECT_EQ(shipped.adUnitId2, defaults.adUnitId2);
    EXPECT_TRUE(host.logLines().empty());
}

TEST_F(SettingsTest, BadValuesKeepTheDefaults) {
    // The last id is a number where text is expected, so it alone keeps its default.
    File(R"({"feedbackHost": "127.0.0.1", "feedbackPort": 8080, "feedbackTimeoutSeconds": 0.25,
             "adUnitId1": "unit-a", "adUnitId2": 7})");
    Settings s = Settings::Load();
    EXPECT_EQ(s.feedbackHost, "127.0.0.1");
    EXPECT_EQ(s.feedbackPort, 8080);
    EXPECT_EQ(s.feedbackTimeoutSeconds, 0.25f);
    EXPECT_EQ(s.adUnitId1, "unit-a");
    EXPECT_EQ(s.adUnitId2, Settings{}.adUnitId2);

    // An empty host, a port above 65535 and a negative timeout are dropped without a log line;
    // only text that cannot be parsed is reported.
    File(R"({"feedbackHost": "", "feedbackPort": 70000, "feedbackTimeoutSeconds": -1})");
    s = Settings::Load();
    EXPECT_EQ(s.feedbackHost, Settings{}.feedbackHost);
    EXPECT_EQ(s.feedbackPort, 2026);
    EXPECT_EQ(s.feedbackTimeoutSeconds, 10.0f);
    EXPECT_TRUE(host.logLines().empty());

    File("{ not json");
    s = Settings::Load();
    EXPECT_EQ(s.feedbackHost, Settings{}.feedbackHost);
    EXPECT_TRUE(
        host.Logged(engine::LogLevel::Warning, "The settings file is damaged; the built-in settings are used"));

    File(std::nullopt);
    EXPECT_EQ(Settings::Load().feedbackPort, 2026);
}

TEST_F(SettingsTest, TheEnvironmentMovesTheFeedbackHost) {
    setenv(Settings::kFeedbackHostVariable, "127.0.0.1", 1);
    EXPECT_EQ(Settings::Load().feedbackHost, "127.0.0.1");
    // The variable carries a host only; the port still comes from the settings.
    EXPECT_EQ(Settings::Load().feedbackPort, 2026);
}

}  // namespace
