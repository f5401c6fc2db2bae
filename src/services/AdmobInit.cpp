#include "services/AdmobInit.h"

#include <utility>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "services/Settings.h"

AdmobInit* AdmobInit::instance = nullptr;

AdmobInit::AdmobInit() {
    const Settings settings = Settings::Load();
    _adUnitId1 = settings.adUnitId1;
    _adUnitId2 = settings.adUnitId2;
}

void AdmobInit::Awake() {
    if (instance && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void AdmobInit::Start() {
    if (instance != this) return;  // a copy waiting for its destruction
    engine::Ref<AdmobInit> self(this);
    engine::Ads::Initialize(Settings::Load().adAppId, [self] {
        if (!self) return;
        self->initialized = true;
        self->LoadRewardedAd();
    });
}

void AdmobInit::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    for (auto* ad : {&_rewardedAd1, &_rewardedAd2})
        if (*ad) (*ad)->Destroy();
}

void AdmobInit::LoadRewardedAd() {
    for (auto* ad : {&_rewardedAd1, &_rewardedAd2}) {
        if (*ad) (*ad)->Destroy();
        ad->reset();
    }
    engine::Log::Info("Loading the rewarded ad.");
    const engine::AdRequest request;
    engine::Ref<AdmobInit> self(this);
    for (int unit : {1, 2})
        engine::Ads::Load(unit == 1 ? _adUnitId1 : _adUnitId2, request,
                          [self, unit](engine::RewardedAdPtr ad, std::optional<engine::AdError> error) {
                              if (self) self->OnAdLoaded(unit, std::move(ad), error);
                          });
}

void AdmobInit::OnAdLoaded(int unit, engine::RewardedAdPtr ad, const std::optional<engine::AdError>& error) {
    if (!ad || error) {
        engine::Log::Warning("Rewarded ad failed to load an ad with error : " + (error ? error->message : ""));
        if (ad) ad->Destroy();
        return;
    }
    engine::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    // A load from before the last reload may land after it: keep one ad per unit.
    if (auto& held = Field(unit); held && held != ad) held->Destroy();
    Field(unit) = std::move(ad);
    rewardedReady = true;
}

void AdmobInit::ShowRewardedAd(RewardEvent adWatched, bool isBoost) {
    // A second tap during the ad would start another one and pay twice.
    if (adShowing_) return;
    const bool ready1 = engine::Ads::CanShow(_rewardedAd1);
    const bool ready2 = engine::Ads::CanShow(_rewardedAd2);
    engine::RewardedAdPtr ad;
    if (ready1 && ready2) ad = isBoost ? _rewardedAd2 : _rewardedAd1;
    else if (ready1) ad = _rewardedAd1;
    else if (ready2) ad = _rewardedAd2;
    else return;
    adShowing_ = true;
    const int show = ++lastShow_;
    engine::Ref<AdmobInit> self(this);
    // The event is raised at most once, whatever the network reports.
    auto paid = std::make_shared<bool>(false);
    engine::Ads::Show(
        ad,
        [self, paid, adWatched = std::move(adWatched)] {
            if (!self || std::exchange(*paid, true)) return;
            self->OnRewardEarned(adWatched);
        },
        [self, show] {
            // A late close of an earlier ad leaves the one on screen alone.
            if (self && self->lastShow_ == show) self->adShowing_ = false;
        });
}

void AdmobInit::OnRewardEarned(const RewardEvent& adWatched) {
    // The reward ends the show too, should the network never report the close.
    adShowing_ = false;
    engine::Log::Info("User watched ad");
    if (adWatched) adWatched->Invoke();
    LoadRewardedAd();
}
