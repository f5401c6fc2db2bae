#include "platform/Ads.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/Log.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Runs `fn` on the main thread once `due` has passed, checking once a frame.
void RunOnMainThreadAt(SteadyClock::time_point due, std::function<void()> fn) {
    // Reposts itself with the same deadline until it is due, so the frame loop is not blocked. The
    // lambda is mutable because it moves fn onward.
    World::Get().PostToMainThread([due, fn = std::move(fn)]() mutable {
        if (SteadyClock::now() >= due) fn();
        else RunOnMainThreadAt(due, std::move(fn));
    });
}

class StandInAd;
// The stand-in ad on screen; it goes with the ad, so a scene torn down
// mid-play (a reset, a test) leaves none behind.
std::weak_ptr<StandInAd>& Playing() {
    // A weak pointer, so this record does not keep an ad alive; the closure queued by Show does.
    static std::weak_ptr<StandInAd> ad;
    return ad;
}

class StandInAd final : public RewardedAd, public std::enable_shared_from_this<StandInAd> {
public:
    explicit StandInAd(std::string unit) : unit_(std::move(unit)) {}
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void()> onReward, std::function<void()> onClosed) override {
        if (!CanShowAd()) return;
        shown_ = true;
        Log::Info("Stand-in rewarded ad of " + unit_ + " is playing");
        const auto play =
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(Ads::kStandInPlaySeconds));
        end_ = SteadyClock::now() + play;
        Playing() = shared_from_this();
        RunOnMainThreadAt(end_,
                          [self = shared_from_this(), reward = std::move(onReward), closed = std::move(onClosed)] {
                              // Set before the callbacks, so SecondsLeft already reports none
                              // while they run.
                              self->finished_ = true;
                              if (reward) reward();
                              if (closed) closed();
                          });
    }
    // Only marks the ad: it can no longer be shown and reports no time left, but callbacks already
    // queued by Show still run.
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override { return "stand-in ad of " + unit_; }

    std::optional<float> SecondsLeft() const {
        if (!shown_ || finished_ || destroyed_) return std::nullopt;
        // The deadline is checked once a frame, so the clock can pass end_ before the ad finishes;
        // the floor keeps the countdown from going negative.
        return std::max(0.0f, std::chrono::duration<float>(end_ - SteadyClock::now()).count());
    }

private:
    std::string unit_;
    bool shown_ = false;
    bool finished_ = false;
    bool destroyed_ = false;
    SteadyClock::time_point end_;
};

// There is no ad network on the desktop: every load succeeds with an ad of our own.
class StandInAdService final : public AdService {
public:
    // Calls back at once, inside the call; Ads::Initialize is what defers it.
    void Initialize(const std::string&, InitCallback onComplete) override { onComplete(); }
    void Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) override {
        onLoaded(std::make_shared<StandInAd>(adUnitId), std::nullopt);
    }
    // Seconds of real time left of the stand-in ad that is playing.
    std::optional<float> PlayingSecondsLeft() const override {
        const auto ad = Playing().lock();
        return ad ? ad->SecondsLeft() : std::nullopt;
    }
};

std::unique_ptr<AdService>& Current() {
    static std::unique_ptr<AdService> s = std::make_unique<StandInAdService>();
    return s;
}

}  // namespace

void Ads::Install(std::unique_ptr<AdService> service) {
    // Replacing the service destroys the old one, so a reference taken from Service() must not be
    // kept across this call.
    Current() = service ? std::move(service) : std::make_unique<StandInAdService>();
}

AdService& Ads::Service() { return *Current(); }

void Ads::Initialize(const std::string& appId, AdService::InitCallback onComplete) {
    Service().Initialize(appId, [fn = std::move(onComplete)]() { World::Get().PostToMainThread(fn); });
}

void Ads::Load(const std::string& adUnitId, const AdRequest& request, AdService::LoadCallback onLoaded) {
    Service().Load(adUnitId, request, [fn = std::move(onLoaded)](RewardedAdPtr ad, std::optional<AdError> error) {
        World::Get().PostToMainThread([fn, ad = std::move(ad), error = std::move(error)] { fn(ad, error); });
    });
}

void Ads::Show(const RewardedAdPtr& ad, std::function<void()> onReward, std::function<void()> onClosed) {
    // Without an ad neither callback runs.
    if (!ad) return;
    ad->Show([fn = std::move(onReward)]() { World::Get().PostToMainThread(fn); },
             [fn = std::move(onClosed)]() { World::Get().PostToMainThread(fn); });
}

}  // namespace engine
