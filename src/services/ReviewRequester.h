#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// Asks the store for its rating dialogue 30 seconds of real time into the
// third launch, and after that 30 seconds into any launch at least ten
// launches after the last request. Launches and the last request are kept in
// the store, so the schedule holds across restarts.
class ReviewRequester : public engine::Behaviour<ReviewRequester> {
public:
    static constexpr const char* KeySessionCount = "iOSReview_SessionCount";
    static constexpr const char* KeyLastReviewAttempt = "iOSReview_LastReviewAttempt";
    static constexpr float REVIEW_DELAY = 30.0f;
    static constexpr float DECIDED = 999.0f;
    static constexpr int SESSIONS_BETWEEN_REQUESTS = 10;
    static constexpr int FIRST_REVIEW_SESSION = 3;

    // Countdown to the decision, shared by every instance in this run of the
    // app: a scene reload continues where it stood (999 once decided).
    static inline float multiSessionReviewTimer = REVIEW_DELAY;
    bool askedReview = false;

    // Takes this launch's decision and starts the request when the schedule allows.
    void TryAskReview();
    engine::Routine RequestAndroidReview(int sessionCount);

    void Start() override;
    void Update() override;
};
