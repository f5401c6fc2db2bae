#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Ads.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// The one component that talks to the rewarded video ad network: it keeps a
// loaded ad for each of two ad units and shows one when a reward is asked
// for. The first instance survives scene reloads with its loaded ads; a copy
// in a reloaded scene removes itself.
class AdmobInit : public engine::Behaviour<AdmobInit> {
public:
    // The event a caller hands over: its listener pays the reward. Listeners
    // that touch scene objects should hold Refs, since the reward comes
    // frames later.
    using RewardEvent = std::shared_ptr<engine::Event<>>;

    static AdmobInit* instance;

    bool initialized = false;
    bool rewardedReady = false;  // an ad of either unit has loaded once; never set back
    std::string _adUnitId1;
    std::string _adUnitId2;
    engine::RewardedAdPtr _rewardedAd1;
    engine::RewardedAdPtr _rewardedAd2;

    AdmobInit();

    bool RewardedReady() const { return rewardedReady; }
    bool Initialized() const { return initialized; }
    // From a show until its ad has left the screen (or paid).
    bool AdShowing() const { return adShowing_; }

    // Shows a ready ad (unit 2 for a boost when both are ready, else unit 1)
    // and raises `adWatched` once the reward is earned. With no ad ready, or
    // while an ad is showing, it does nothing: one ad pays one reward.
    void ShowRewardedAd(RewardEvent adWatched, bool isBoost);
    // Destroys both loaded ads and loads both units again.
    void LoadRewardedAd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdLoaded(int unit, engine::RewardedAdPtr ad, const std::optional<engine::AdError>& error);
    void OnRewardEarned(const RewardEvent& adWatched);
    engine::RewardedAdPtr& Field(int unit) { return unit == 1 ? _rewardedAd1 : _rewardedAd2; }

    bool adShowing_ = false;
    int lastShow_ = 0;  // counts the shows, so each close knows whether it is the latest
};
