#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A loaded rewarded video ad of one ad unit. An ad is shown at most once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    // Whether the ad can be shown right now.
    virtual bool CanShowAd() const = 0;
    // Presents the ad; `onReward` runs once if the player earns the reward,
    // never when the ad is closed early; `onClosed` runs once when the ad has
    // left the screen, after `onReward` when that ran. Any thread.
    virtual void Show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
    virtual void Destroy() = 0;
    // What the network said about the ad, for the log; may be empty.
    virtual std::string ResponseInfo() const = 0;
};
using RewardedAdPtr = std::shared_ptr<RewardedAd>;

// What one load asks the network for; the game sends no targeting.
struct AdRequest {};

struct AdError {
    std::string message;
};

// The rewarded video ad network, as a host provides it. Implementations may
// call back from any thread; the Ads facade hands every callback to the main
// thread.
class AdService {
public:
    using InitCallback = std::function<void()>;
    // An ad, or no ad and (usually) an error.
    using LoadCallback = std::function<void(RewardedAdPtr ad, std::optional<AdError> error)>;

    virtual ~AdService() = default;
    virtual void Initialize(const std::string& appId, InitCallback onComplete) = 0;
    virtual void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) = 0;
    // Seconds left of the ad on screen when the game must draw it itself (a
    // network without a player of its own, such as the desktop stand-in);
    // none while no such ad plays, and always for a network that draws its own.
    virtual std::optional<float> PlayingSecondsLeft() const { return std::nullopt; }
};

// What the game calls. Completion, load and reward callbacks run on the main
// thread, in the frame loop (never inside the call that asked for them),
// because they change scene objects and write the store.
class Ads {
public:
    static void Initialize(const std::string& appId, AdService::InitCallback onComplete);
    static void Load(const std::string& adUnitId, const AdRequest& request, AdService::LoadCallback onLoaded);
    static bool CanShow(const RewardedAdPtr& ad) { return ad && ad->CanShowAd(); }
    static void Show(const RewardedAdPtr& ad, std::function<void()> onReward, std::function<void()> onClosed);

    // Null: the desktop stand-in, whose ads load at once and "play" for
    // kStandInPlaySeconds of real time (a log line) before they pay.
    static void Install(std::unique_ptr<AdService> service);
    static AdService& Service();

    static constexpr float kStandInPlaySeconds = 2.0f;
    // The installed network's PlayingSecondsLeft: what the game's own cover counts down.
    static std::optional<float> PlayingSecondsLeft() { return Service().PlayingSecondsLeft(); }
};

}  // namespace engine
