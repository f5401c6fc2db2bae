#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace engine {

// An ad network for tests: loads succeed or fail per ad unit as scripted,
// shown ads pay (once, twice) or are closed early, their closes come at once
// or late, and every call is recorded.
class ScriptedAds final : public AdService {
public:
    class Ad final : public RewardedAd {
    public:
        Ad(ScriptedAds* network, std::string unit) : unit(std::move(unit)), network_(network) {}
        bool CanShowAd() const override { return canShow && !shown && !destroyed; }
        void Show(std::function<void()> onReward, std::function<void()> onClosed) override;
        void Destroy() override { destroyed = true; }
        std::string ResponseInfo() const override { return "scripted " + unit; }

        std::string unit;
        bool canShow = true;  // a test can make a loaded ad refuse to show
        bool shown = false;
        bool destroyed = false;

    private:
        ScriptedAds* network_;
    };

    struct UnitScript {
        bool fail = false;
        bool withError = true;  // a failure without an error object when false
        std::string error = "No fill";
    };

    // Installs a fresh scripted network as the ad service and returns it.
    static ScriptedAds& Install();

    void Initialize(const std::string& appId, InitCallback onComplete) override;
    void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) override;

    // Runs the held initialisation and loads.
    void CompleteInitialize();
    void CompleteLoads();
    // Ends the ads held on screen: each pays (unless rewardOnShow is false) and closes.
    void FinishShows();
    // Reports the closes held back by holdCloses, in the order the ads ended.
    void DeliverCloses();

    std::optional<float> PlayingSecondsLeft() const override { return secondsLeft; }

    // --- the script ---
    bool holdInitialize = false;              // wait for CompleteInitialize
    bool holdLoads = false;                   // wait for CompleteLoads
    bool rewardOnShow = true;                 // false: the player closes every ad before its reward
    bool holdShows = false;                   // ads stay on screen until FinishShows
    int rewardReports = 1;                    // times an ad that pays reports it (a faulty network: 2)
    bool holdCloses = false;                  // an ad's close waits for DeliverCloses
    std::optional<float> secondsLeft;         // the countdown of an ad for the game to draw
    std::map<std::string, UnitScript> units;  // a unit not listed loads fine

    // --- what happened ---
    int initializeCalls = 0;
    std::string appId;
    std::vector<std::string> loads;        // unit of every load, in order
    std::vector<std::string> shown;        // unit of every ad shown, in order
    std::vector<std::shared_ptr<Ad>> ads;  // every ad handed out
    std::shared_ptr<Ad> LastAd(const std::string& unit) const;

private:
    void Finish(const std::string& unit, const LoadCallback& onLoaded);
    struct HeldShow {
        std::function<void()> onReward, onClosed;
    };
    void End(const HeldShow& show);
    InitCallback heldInitialize_;
    std::vector<HeldShow> heldShows_;
    std::vector<std::function<void()>> heldCloses_;
    std::vector<std::pair<std::string, LoadCallback>> heldLoads_;
};

}  // namespace engine
