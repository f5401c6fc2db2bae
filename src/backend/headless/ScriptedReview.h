#pragma once
#include "platform/Review.h"

namespace engine {

// The store's review flow for tests: each step completes at once with the
// scripted code, and the steps are counted.
class ScriptedReview {
public:
    // Installs a fresh script as the review service's client factory.
    static ScriptedReview& Install();

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int clients = 0;
    int requests = 0;
    int launches = 0;
};

}  // namespace engine
