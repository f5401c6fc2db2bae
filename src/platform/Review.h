#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Routine.h"

namespace engine {

// The outcome of a step of the store's review flow.
enum class ReviewErrorCode { NoError, ServiceUnavailable, NetworkError, InternalError };
// The code's name, as the log shows it ("NetworkError").
const char* ToString(ReviewErrorCode code);

// What the store hands back for launching the flow.
struct ReviewInfo {
    std::string token;
};

struct ReviewFlowResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::shared_ptr<const ReviewInfo> info;  // set when there is no error
};

// The app store's in-app review: request the flow, then launch it. Whether
// the rating dialogue really appears is the store's decision; the game only
// learns of errors. Both steps complete later and may complete from any
// thread; a routine that awaits them resumes on the main thread.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual Pending<ReviewFlowResult> RequestReviewFlow() = 0;
    virtual Pending<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class Review {
public:
    // A client of the installed store; the desktop has no store, so by
    // default a stand-in that logs the dialogue it would show.
    static std::unique_ptr<ReviewClient> CreateClient();

    using Factory = std::function<std::unique_ptr<ReviewClient>()>;
    // Empty: the stand-in.
    static void Install(Factory factory);
};

}  // namespace engine
