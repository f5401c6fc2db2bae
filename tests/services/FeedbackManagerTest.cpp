/*
 * Drives the feedback panel through a scripted HTTP backend and checks the request it builds and
 * the gold a reply can earn. The backend records URLs and timeouts, then replies with whatever the
 * test put in `answer`, or waits for CompleteHeld when `hold` is set. Gold sits in the store under
 * one key, so tests compare the value in memory with the one in the save file. A reply takes
 * effect only after a host step, which is why the reward tests step before they look.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/headless/ScriptedHttp.h"
#include "platform/Http.h"
#include "platform/Resources.h"
#include "platform/gui/InputField.h"
#include "services/FeedbackManager.h"
#include "services/ServicesScene.h"

using engine::GameObject;
using engine::HttpResult;
using engine::LogLevel;

namespace {

// A space becomes a plus, so a literal plus has to become %2b or the two would decode alike.
// Escaping works on bytes with lower-case hex: é is two bytes in UTF-8, hence %c3%a9.
TEST(EscapeUrlTest, EscapesEverythingWithAMeaningInAUrl) {
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"Quern 42", "Quern+42"},
        {"[QUERNHOLD]\n", "%5bQUERNHOLD%5d%0a"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"-_.~*()", "-_.~*()"},
        {"\t\r\x1f\x7f", "%09%0d%1f%7f"},
        {"é猫", "%c3%a9%e7%8c%ab"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Http::EscapeURL(c.text), c.escaped) << c.text;
}

class FeedbackTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    engine::ScriptedHttp& http = engine::ScriptedHttp::Install();
    FeedbackManager* feedback = nullptr;
    GameObject* panel = nullptr;
    engine::InputField* input = nullptr;

    void SetUp() override {
        host.Load([this] {
            services_test::AddStore();
            panel = GameObject::Create("FeedbackPanel");
            input = GameObject::Create("Input", panel)->AddComponent<engine::InputField>();
            panel->SetActive(false);
            // On the managers' object, which stays active while the panel hides.
            feedback = GameObject::Create("Managers")->AddComponent<FeedbackManager>();
            feedback->feedbackUI = panel;
            feedback->feedbackInput = input;
        });
        host.Step();
        // The false keeps this 100 in memory; a test that compares the save file must first store
        // its own value with true.
        PersistentDict::SetInt("gold", 100, false);
    }
    // The backend is installed globally and would outlast this fixture if it were not removed.
    void TearDown() override { engine::Http::Install(nullptr); }

    // Does not step the host, so the caller decides when the reply is handled.
    void Send(const std::string& text) {
        feedback->OpenFeedback();
        input->SetText(text);
        feedback->SendFeedback();
    }
    static int Gold() { return PersistentDict::GetInt("gold"); }
};

TEST_F(FeedbackTest, SendsTheTextToTheFeedbackServerAndClosesThePanel) {
    feedback->OpenFeedback();
    EXPECT_TRUE(panel->activeSelf());
    Send("Fans too loud & slow=yes #2");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(input->text(), "");
    // An ASSERT, because the next lines index the first entry.
    ASSERT_EQ(http.urls.size(), 1u);
    EXPECT_EQ(http.urls[0],
              "http://feedback.quernhold.example:2026/"
              "feedback?input=%5bQUERNHOLD%5d%0aFans+too+loud+%26+slow%3dyes+%232");
    EXPECT_EQ(http.timeouts[0], 10.0f);
    // An empty text still sends the title.
    Send("");
    EXPECT_EQ(http.urls[1], "http://feedback.quernhold.example:2026/feedback?input=%5bQUERNHOLD%5d%0a");
}

// A reward needs both a success status and the lower-case text "money" anywhere in the body. It is
// worth 50000, so 100 becomes 50100.
TEST_F(FeedbackTest, OnlyASuccessfulReplyMentioningMoneyPaysGold) {
    const struct {
        const char* what;
        HttpResult reply;
        int gold;
        LogLevel level;
        std::string line;
    } cases[] = {
        {"money inside a word", HttpResult::Reply(200, "thanks, honeymoneys!"), 50100, LogLevel::Info,
         "Feedback sent successfully!"},
        {"capital M", HttpResult::Reply(200, "Money is on its way"), 100, LogLevel::Info,
         "Feedback sent successfully!"},
        {"no money", HttpResult::Reply(204, ""), 100, LogLevel::Info, "Feedback sent successfully!"},
        {"error status", HttpResult::Reply(500, "money"), 100, LogLevel::Warning, "Warning: HTTP status 500"},
        {"redirect", HttpResult::Reply(302, "money"), 100, LogLevel::Warning, "Warning: HTTP status 302"},
        {"no connection", HttpResult::Failure("Couldn't connect to server"), 100, LogLevel::Warning,
         "Warning: Couldn't connect to server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved before the write count is taken, so that this write is not mistaken for the
        // reward's, and no row starts with the gold of the row before.
        PersistentDict::SetInt("gold", 100, true);
        host.ClearLog();
        http.answer = c.reply;
        const int writes = services_test::MainFileWrites(host);
        Send("hello");
        host.Step();
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_TRUE(host.Logged(c.level, c.line));
        EXPECT_EQ(host.logLines().size(), 1u);
        const bool paid = c.gold != 100;
        EXPECT_EQ(services_test::MainFileWrites(host), writes + (paid ? 1 : 0));
        EXPECT_EQ(services_test::SavedInt(host, "gold"), c.gold);
    }
}

TEST_F(FeedbackTest, TheRewardAddsToTheGoldOfTheMomentTheReplyComes) {
    http.hold = true;
    http.answer = HttpResult::Reply(200, "money");
    Send("first");
    Send("second");
    host.Step(1.0f / 60.0f, 5);
    EXPECT_EQ(Gold(), 100);
    // Two rewards on top of 130 give 130 + 2 * 50000 = 100130. A total worked out at sending time
    // would lose the 30 and one of the two rewards.
    PersistentDict::SetInt("gold", 130, false);  // a bonus light paid meanwhile
    http.CompleteHeld();
    host.Step();
    EXPECT_EQ(Gold(), 100130);
    EXPECT_EQ(services_test::SavedInt(host, "gold"), 100130);
}

}  // namespace
