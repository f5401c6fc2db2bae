/*
 * Stands in for the review service with clients that share one static script. Install resets the
 * script and registers a factory; each client it makes counts its calls there and returns Pendings
 * that are already completed.
 */
#include "backend/headless/ScriptedReview.h"

#include <memory>

namespace engine {
namespace {

class ScriptedReviewClient final : public ReviewClient {
public:
    explicit ScriptedReviewClient(ScriptedReview& script) : script_(script) {}
    Pending<ReviewFlowResult> RequestReviewFlow() override {
        ++script_.requests;
        Pending<ReviewFlowResult> p;
        ReviewFlowResult r;
        r.error = script_.requestError;
        // The info object exists only on success; with a scripted error it stays unset.
        if (r.error == ReviewErrorCode::NoError) r.info = std::make_shared<ReviewInfo>(ReviewInfo{"scripted"});
        p.Complete(r);
        return p;
    }
    Pending<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo&) override {
        ++script_.launches;
        Pending<ReviewErrorCode> p;
        p.Complete(script_.launchError);
        return p;
    }

private:
    ScriptedReview& script_;
};

}  // namespace

ScriptedReview& ScriptedReview::Install() {
    static ScriptedReview script;
    // Resets the same object in place, so references from an earlier Install stay valid but see
    // the new script.
    script = ScriptedReview{};
    Review::Install([] {
        ++script.clients;
        return std::make_unique<ScriptedReviewClient>(script);
    });
    return script;
}

}  // namespace engine
