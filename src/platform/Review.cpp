/*
 * Hands out review clients from the installed factory or, without one, a default client that needs
 * no store. A caller requests the flow first, then launches it with the info from that result.
 */
#include "platform/Review.h"

#include "platform/Log.h"

namespace engine {

// The switch has no default; a value outside the enumerators falls through to "Unknown".
const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    return "Unknown";
}

namespace {

class StandInReviewClient final : public ReviewClient {
public:
    Pending<ReviewFlowResult> RequestReviewFlow() override {
        Pending<ReviewFlowResult> p;
        // The result is completed before it is returned, so the caller gets a Pending that is
        // already done, with info set as NoError requires.
        p.Complete({ReviewErrorCode::NoError, std::make_shared<ReviewInfo>(ReviewInfo{"stand-in"})});
        return p;
    }
    Pending<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo&) override {
        Log::Info("Stand-in store: the rating dialogue would be shown now");
        Pending<ReviewErrorCode> p;
        p.Complete(ReviewErrorCode::NoError);
        return p;
    }
};

Review::Factory& CurrentFactory() {
    static Review::Factory f;
    return f;
}

}  // namespace

std::unique_ptr<ReviewClient> Review::CreateClient() {
    // An empty std::function tests false, so installing one brings the default client back.
    if (auto& f = CurrentFactory()) return f();
    return std::make_unique<StandInReviewClient>();
}

void Review::Install(Factory factory) { CurrentFactory() = std::move(factory); }

}  // namespace engine
