/*
 * Counts sessions in the persistent store and uses that count to decide when to ask for a rating.
 * Start raises the count, Update runs the shared countdown, and TryAskReview starts the request
 * coroutine if the schedule allows it.
 */
#include "services/ReviewRequester.h"

#include <string>

#include "platform/Log.h"
#include "platform/Review.h"
#include "platform/scene/Time.h"
#include "store/PersistentDict.h"

namespace {
void LogNotShown(engine::ReviewErrorCode error) {
    engine::Log::Info(std::string("RequestInAppReview: Popup was NOT shown. Will try again in 10 sessions. Error: ") +
                      engine::ToString(error));
}
}  // namespace

void ReviewRequester::Start() {
    PersistentDict::SetInt(KeySessionCount, PersistentDict::GetInt(KeySessionCount) + 1, true);
}

void ReviewRequester::Update() {
    if (askedReview) return;
    multiSessionReviewTimer -= engine::Time::unscaledDeltaTime;
    if (multiSessionReviewTimer <= 0.0f) TryAskReview();
}

void ReviewRequester::TryAskReview() {
    // Both are set before the schedule is checked, so a refusal also stops this instance from
    // asking again.
    multiSessionReviewTimer = DECIDED;
    askedReview = true;
    const int count = PersistentDict::GetInt(KeySessionCount);
    const int last = PersistentDict::GetInt(KeyLastReviewAttempt);
    // A stored attempt of 0 means none was made. After an attempt in session 3, session 12 is
    // refused and session 13 allowed.
    const bool allowed = last == 0 ? count == FIRST_REVIEW_SESSION : count >= last + SESSIONS_BETWEEN_REQUESTS;
    if (allowed) StartCoroutine(RequestAndroidReview(count));
}

engine::Routine ReviewRequester::RequestAndroidReview(int sessionCount) {
    auto client = engine::Review::CreateClient();
    const engine::ReviewFlowResult flow = co_await client->RequestReviewFlow();
    if (flow.error != engine::ReviewErrorCode::NoError || !flow.info) {
        // A failed request counts as an attempt too, so the ten-session gap starts here.
        PersistentDict::SetInt(KeyLastReviewAttempt, sessionCount, true);
        // Missing info without an error code is logged as InternalError.
        LogNotShown(flow.error != engine::ReviewErrorCode::NoError ? flow.error
                                                                   : engine::ReviewErrorCode::InternalError);
        co_return;
    }
    const engine::ReviewErrorCode launched = co_await client->LaunchReviewFlow(*flow.info);
    PersistentDict::SetInt(KeyLastReviewAttempt, sessionCount, true);
    if (launched == engine::ReviewErrorCode::NoError) engine::Log::Info("RequestInAppReview: Popup shown to user.");
    else LogNotShown(launched);
}
