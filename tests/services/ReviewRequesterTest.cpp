/*
 * Replays launches of the app and checks in which of them, and how many seconds in, the review
 * popup is requested. The session count and the last attempt travel from launch to launch in the
 * save file, while the countdown is a static member that Launch resets. Seed writes both counters
 * directly, so a test can jump to a late launch without playing the earlier ones. The scripted
 * backend counts requests and popup launches and can fail at either step.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/headless/ScriptedReview.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "services/ReviewRequester.h"
#include "services/ServicesScene.h"

using engine::LogLevel;
using engine::ReviewErrorCode;

namespace {

const std::string kShown = "RequestInAppReview: Popup shown to user.";
// The name of the error code is appended to this text.
const std::string kNotShown = "RequestInAppReview: Popup was NOT shown. Will try again in 10 sessions. Error: ";

class ReviewTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    engine::ScriptedReview& review = engine::ScriptedReview::Install();

    void TearDown() override { engine::Review::Install(nullptr); }

    // One run of the app: a new process (so a fresh class countdown), the
    // scene, and `seconds` of play.
    void Launch(float seconds) {
        host.Restart();
        host.ClearLog();
        // Restarting the host does not reset C++ statics, so without this line a launch would go
        // on with the countdown the previous one left.
        ReviewRequester::multiSessionReviewTimer = ReviewRequester::REVIEW_DELAY;
        host.Load([] {
            services_test::AddStore();
            engine::GameObject::Create("Review")->AddComponent<ReviewRequester>();
        });
        host.Run(seconds);
    }
    // Puts the two counters into the save file, as earlier launches left them.
    void Seed(int sessions, int last) {
        // Launches first so that a store exists to write through. The counters are set afterwards
        // and the next Launch adds one session: Seed(12, 3) makes it the thirteenth.
        Launch(0.0f);
        PersistentDict::SetInt(ReviewRequester::KeySessionCount, sessions, true);
        PersistentDict::SetInt(ReviewRequester::KeyLastReviewAttempt, last, true);
    }
    static int Sessions() { return PersistentDict::GetInt(ReviewRequester::KeySessionCount); }
    static int Last() { return PersistentDict::GetInt(ReviewRequester::KeyLastReviewAttempt); }
};

// With no attempt recorded, session 3 asks; after that it takes ten sessions more, 3 + 10 = 13 and
// 13 + 10 = 23. Launches 12 and 22 are one short.
TEST_F(ReviewTest, AsksInTheThirdLaunchThenTenLaunchesLater) {
    // Launch n: whether it asks, and the attempt recorded after it.
    const struct {
        int launch;
        bool asks;
        int last;
    } launches[] = {{1, false, 0},  {2, false, 0},  {3, true, 3},    {4, false, 3},   {8, false, 3},
                    {12, false, 3}, {13, true, 13}, {14, false, 13}, {22, false, 13}, {23, true, 23}};
    int requests = 0;
    for (const auto& l : launches) {
        SCOPED_TRACE(l.launch);
        // The first launch runs unseeded, to cover a save without counters. For the others the
        // seed stands in for the launches the table skips.
        if (l.launch > 1) Seed(l.launch - 1, Last());
        Launch(31.0f);
        EXPECT_EQ(Sessions(), l.launch);
        requests += l.asks ? 1 : 0;
        EXPECT_EQ(review.requests, requests);
        EXPECT_EQ(review.launches, requests);
        EXPECT_EQ(Last(), l.last);
        EXPECT_EQ(services_test::SavedInt(host, ReviewRequester::KeyLastReviewAttempt), l.last);
        EXPECT_EQ(host.Logged(LogLevel::Info, kShown), l.asks);
    }
}

TEST_F(ReviewTest, TheDelayIsThirtySecondsOfRealTime) {
    Seed(2, 0);
    Launch(0.0f);
    engine::Time::timeScale = 0.0f;  // a paused game still counts down
    // 29.5 seconds stay below the limit of 30, and the next 0.6 bring the total to 30.1.
    host.Run(29.5f);
    EXPECT_EQ(review.requests, 0);
    host.Run(0.6f);
    EXPECT_EQ(review.requests, 1);
    // Long frames are not capped for the countdown either.
    Seed(12, 3);
    Launch(0.0f);
    // 14 frames of 2 seconds make 28, still too early; two more make 32.
    host.Step(2.0f, 14);
    EXPECT_EQ(review.requests, 1);
    host.Step(2.0f, 2);
    EXPECT_EQ(review.requests, 2);
}

TEST_F(ReviewTest, AThirdLaunchCutShortMeansNoRequestEver) {
    Seed(2, 0);
    Launch(10.0f);
    // The third launch ended after 10 seconds, so no attempt was stored. The ten-session rule does
    // not step in while the last attempt is 0: sessions 10 to 20 stay silent too.
    for (int launch = 4; launch <= 20; ++launch) Launch(31.0f);
    EXPECT_EQ(Sessions(), 20);
    EXPECT_EQ(review.requests, 0);
    EXPECT_EQ(Last(), 0);
}

TEST_F(ReviewTest, AFailedStepIsRecordedAsAnAttempt) {
    const struct {
        ReviewErrorCode request, launch;
        int launches;
        std::string line;
    } cases[] = {
        {ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, 0, kNotShown + "NetworkError"},
        {ReviewErrorCode::NoError, ReviewErrorCode::ServiceUnavailable, 1, kNotShown + "ServiceUnavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // `review` is a reference, so this assignment clears the counts and errors of the
        // installed backend in place.
        review = engine::ScriptedReview{};
        review.requestError = c.request;
        review.launchError = c.launch;
        Seed(12, 3);
        Launch(31.0f);
        EXPECT_EQ(review.requests, 1);
        EXPECT_EQ(review.launches, c.launches);
        EXPECT_TRUE(host.Logged(LogLevel::Info, c.line));
        EXPECT_FALSE(host.Logged(LogLevel::Info, kShown));
        EXPECT_EQ(services_test::SavedInt(host, ReviewRequester::KeyLastReviewAttempt), 13);
        // Ten launches on it asks again.
        Seed(21, 13);
        Launch(31.0f);
        EXPECT_EQ(review.requests, 1);
        Launch(31.0f);
        EXPECT_EQ(review.requests, 2);
    }
}

TEST_F(ReviewTest, AReloadCountsALaunchButDecidesNoMoreInThisRun) {
    Seed(2, 0);
    Launch(31.0f);
    ASSERT_EQ(review.requests, 1);
    // A reload rebuilds the scene within the same process: the session count rises from 3 to 4,
    // but the static countdown is kept.
    engine::World::Get().RequestReload();
    host.Run(120.0f);
    EXPECT_EQ(Sessions(), 4);
    EXPECT_EQ(review.requests, 1);
    // The class countdown went on from 999 instead of starting at 30 again.
    EXPECT_NEAR(ReviewRequester::multiSessionReviewTimer, ReviewRequester::DECIDED - 120.0f, 0.5f);
}

}  // namespace
