#include "platform/Ads.h"

#include <chrono>

#include "platform/Log.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Runs `fn` on the main thread once `due` has passed, checking once a frame.
void RunOnMainThreadAt(SteadyClock::time_point due, std::function<void()> fn) {
    World::Get().PostToMainThread([due, fn = std::move(fn)]() mutable {
        if (SteadyClock::now() >= due) fn();
        else RunOnMainThreadAt(due, std::move(fn));
    });
}

class StandInAd final : public RewardedAd {
public:
    explicit StandInAd(std::string unit) : unit_(std::move(unit)) {}
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void()> onReward) override {
        if (!CanShowAd()) return;
        shown_ = true;
        Log::Info("Stand-in rewarded ad of " + unit_ + " is playing");
        const auto play = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<float>(Ads::kStandInPlaySeconds));
        RunOnMainThreadAt(SteadyClock::now() + play, std::move(onReward));
    }
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override { return "stand-in ad of " + unit_; }

private:
    std::string unit_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// There is no ad network on the desktop: every load succeeds with an ad of our own.
class StandInAdService final : public AdService {
public:
    void Initialize(const std::string&, InitCallback onComplete) override { onComplete(); }
    void Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) override {
        onLoaded(std::make_shared<StandInAd>(adUnitId), std::nullopt);
    }
};

std::unique_ptr<AdService>& Current() {
    static std::unique_ptr<AdService> s = std::make_unique<StandInAdService>();
    return s;
}

}  // namespace

void Ads::Install(std::unique_ptr<AdService> service) {
    Current() = service ? std::move(service) : std::make_unique<StandInAdService>();
}

AdService& Ads::Service() { return *Current(); }

void Ads::Initialize(const std::string& appId, AdService::InitCallback onComplete) {
    Service().Initialize(appId, [fn = std::move(onComplete)]() {
        World::Get().PostToMainThread(fn);
    });
}

void Ads::Load(const std::string& adUnitId, const AdRequest& request, AdService::LoadCallback onLoaded) {
    Service().Load(adUnitId, request, [fn = std::move(onLoaded)](RewardedAdPtr ad, std::optional<AdError> error) {
        World::Get().PostToMainThread([fn, ad = std::move(ad), error = std::move(error)] { fn(ad, error); });
    });
}

void Ads::Show(const RewardedAdPtr& ad, std::function<void()> onReward) {
    if (!ad) return;
    ad->Show([fn = std::move(onReward)]() { World::Get().PostToMainThread(fn); });
}

}  // namespace engine
