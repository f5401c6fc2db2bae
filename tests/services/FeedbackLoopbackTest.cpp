// The feedback request end to end: the real HTTP client against a server on
// the loopback interface.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/curl/CurlHttp.h"
#include "platform/Resources.h"
#include "platform/gui/InputField.h"
#include "services/FeedbackManager.h"
#include "services/ServicesScene.h"
#include "services/Settings.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Each test runs a small HTTP server on its own thread, points the game's settings at its port and
// sends a text through FeedbackManager with the curl client. The server's handler records the text
// it receives and answers from the fixture's status, replyBody, delay and chunked, which a test
// sets before it sends. SendAndWait then steps the game until the log shows an outcome, and the
// test compares the gold and the log with what that reply should lead to.
class FeedbackLoopbackTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    // Held by the handler, which httplib runs on threads of its own, while it records a request
    // and builds the reply.
    std::mutex mutex;
    std::vector<std::string> received;  // the "input" value of every request
    int status = 200;
    std::string replyBody = "thanks";
    std::chrono::milliseconds delay{0};
    bool chunked = false;  // send the body in pieces, without announcing its length
    FeedbackManager* feedback = nullptr;
    engine::InputField* input = nullptr;

    void SetUp() override {
        server.Get("/feedback", [this](const httplib::Request& req, httplib::Response& res) {
            // Sleeps before taking the lock, so a delayed request does not hold up another.
            std::this_thread::sleep_for(delay);
            std::lock_guard lock(mutex);
            received.push_back(req.get_param_value("input"));
            res.status = status;
            if (!chunked) {
                res.set_content(replyBody, "text/plain");
                return;
            }
            // httplib calls this again and again, with `offset` the bytes sent so far, until
            // done() ends the reply. At most 16384 bytes go out per call: a body of 65537 bytes
            // takes four full pieces and one of a single byte. The lambda owns a copy of the body,
            // as it runs after the handler has returned.
            res.set_chunked_content_provider("text/plain", [body = replyBody](std::size_t offset,
                                                                              httplib::DataSink& sink) {
                if (offset < body.size())
                    sink.write(body.data() + offset, std::min<std::size_t>(body.size() - offset, 16384));
                else sink.done();
                // False would abort the connection, and the client would see a broken reply.
                return true;
            });
        });
        // Binding comes before the thread starts, so the port is known here for the settings;
        // listen_after_bind() then blocks its thread until the server stops.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // Waits up to about two seconds for the server to accept requests.
        for (int i = 0; i < 1000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(server.is_running());
        UseSettings(port, 2.0f);
        engine::Http::Install(std::make_unique<engine::CurlHttp>());

        host.Load([this] {
            services_test::AddStore();
            auto* panel = GameObject::Create("FeedbackPanel");
            input = GameObject::Create("Input", panel)->AddComponent<engine::InputField>();
            input->lineType = engine::InputField::LineType::MultiLineNewline;
            feedback = GameObject::Create("Managers")->AddComponent<FeedbackManager>();
            feedback->feedbackUI = panel;
            feedback->feedbackInput = input;
        });
        host.Step();
        // The starting balance the tests count from: a reply that pays leaves 50100, any other
        // leaves 100.
        PersistentDict::SetInt("gold", 100, false);
    }

    void TearDown() override {
        engine::Http::Install(nullptr);  // cancels and waits for requests still under way
        server.stop();
        // The thread is already joined in the test that shuts the server down, and never started
        // if SetUp failed early; joining it then would throw.
        if (serverThread.joinable()) serverThread.join();
    }

    static void UseSettings(int atPort, float timeout) {
        // Port 8080 and 0.2f give "feedbackPort": 8080 and "feedbackTimeoutSeconds": 0.200000.
        engine::Resources::SetOverride(Settings::kResourceName,
                                       R"({"feedbackHost": "127.0.0.1", "feedbackPort": )" + std::to_string(atPort) +
                                           R"(, "feedbackTimeoutSeconds": )" + std::to_string(timeout) + "}");
    }

    // Sends `text` and runs frames until the routine has logged its outcome
    // (at most about ten seconds); the game keeps running meanwhile.
    bool SendAndWait(const std::string& text) {
        input->SetText(text);
        feedback->SendFeedback();
        for (int frame = 0; frame < 2000; ++frame) {
            host.Step();
            // Searches the whole log, so an outcome left from an earlier send would end the wait
            // at once: a test that sends more than once clears the log before each send.
            for (auto& l : host.logLines())
                if (l.text == "Feedback sent successfully!" || l.text.rfind("Warning: ", 0) == 0) return true;
            // The request runs in real time, whatever game time the frames add up to.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    static int Gold() { return PersistentDict::GetInt("gold"); }
};

TEST_F(FeedbackLoopbackTest, TheTextArrivesIntactAndAMoneyReplyPays) {
    replyBody = "you earned some money";
    // Holds characters with a meaning in a query string: an unescaped & would end the value after
    // "Tap ", and a bare + would arrive as a space.
    const std::string text = "Tap & hold = boost? #1 100% +5\nSecond line: ünïcødé 猫 / [x]";
    // Counted before the send, so the check at the end shows that the payment cost exactly one
    // write of the main file.
    const int writes = services_test::MainFileWrites(host);
    ASSERT_TRUE(SendAndWait(text));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], "[QUERNHOLD]\n" + text);
    EXPECT_TRUE(host.Logged(LogLevel::Info, "Feedback sent successfully!"));
    EXPECT_EQ(Gold(), 50100);
    EXPECT_EQ(services_test::SavedInt(host, "gold"), 50100);
    EXPECT_EQ(services_test::MainFileWrites(host), writes + 1);
}

TEST_F(FeedbackLoopbackTest, OnlyA2xxReplyCounts) {
    const struct {
        int status;
        const char* body;
        int gold;
    } cases[] = {{200, "no reward today", 100}, {404, "money", 100}, {500, "money", 100}, {201, "money", 50100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        status = c.status;
        replyBody = c.body;
        PersistentDict::SetInt("gold", 100, false);
        host.ClearLog();
        ASSERT_TRUE(SendAndWait("hi"));
        EXPECT_EQ(Gold(), c.gold);
        // Success follows the status, not the gold: the 200 without "money" is logged as sent yet
        // pays nothing.
        const bool ok = c.status < 300;
        EXPECT_EQ(host.Logged(LogLevel::Info, "Feedback sent successfully!"), ok);
        EXPECT_EQ(host.Logged(LogLevel::Warning, "Warning: HTTP status " + std::to_string(c.status)), !ok);
    }
}

TEST_F(FeedbackLoopbackTest, AServerThatIsDownPaysNothing) {
    replyBody = "money";
    server.stop();
    serverThread.join();  // the port is closed now: the connection is refused
    ASSERT_TRUE(SendAndWait("anyone there?"));
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(host.Logged(LogLevel::Info, "Feedback sent successfully!"));
    // Runs on for ten frames, to catch a payment that comes after the failure.
    host.Step(1.0f / 60.0f, 10);
    EXPECT_EQ(Gold(), 100);
}

TEST_F(FeedbackLoopbackTest, ASlowServerTimesOutAndPaysNothing) {
    replyBody = "money";
    delay = std::chrono::milliseconds(1000);
    // Replaces the two seconds from SetUp, within which a reply delayed by one second would still
    // arrive.
    UseSettings(port, 0.2f);
    ASSERT_TRUE(SendAndWait("slow"));
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(host.Logged(LogLevel::Info, "Feedback sent successfully!"));
    bool timedOut = false;
    for (auto& l : host.logLines())
        timedOut |= l.level == LogLevel::Warning && l.text.find("timed out") != std::string::npos;
    EXPECT_TRUE(timedOut);
}

// The game reads the reply only for one word, so the client keeps at most
// 64 KiB of it: a longer reply fails the send, even when "money" comes early.
TEST_F(FeedbackLoopbackTest, AReplyPastTheCapFailsTheSendAndPaysNothing) {
    constexpr std::size_t kCap = engine::CurlHttp::kDefaultMaxReplyBytes;
    // A reply in pieces announces no length, so its excess shows only as the bytes come in; each
    // size around the cap is therefore tried both ways.
    const struct {
        const char* what;
        std::size_t size;
        bool chunked;
        int gold;
    } cases[] = {
        {"exactly the cap", kCap, false, 50100},    {"exactly the cap, in pieces", kCap, true, 50100},
        {"one byte over", kCap + 1, false, 100},    {"one byte over, in pieces", kCap + 1, true, 100},
        {"32 MiB in pieces", 32u << 20, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // "money" takes 5 bytes of the size: 65536 is 5 plus 65531 of filler. A size below 5 would
        // wrap around.
        replyBody = "money" + std::string(c.size - 5, 'x');
        chunked = c.chunked;
        PersistentDict::SetInt("gold", 100, false);
        host.ClearLog();
        ASSERT_TRUE(SendAndWait("hi"));
        EXPECT_EQ(Gold(), c.gold);
        // Every body here starts with "money", so gold above 100 and a successful send go
        // together.
        const bool ok = c.gold > 100;
        EXPECT_EQ(host.Logged(LogLevel::Info, "Feedback sent successfully!"), ok);
        EXPECT_EQ(host.Logged(LogLevel::Warning, "Warning: the reply is larger than 65536 bytes"), !ok);
    }
}

}  // namespace
