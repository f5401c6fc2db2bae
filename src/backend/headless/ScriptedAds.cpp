/*
 * Plays an ad network from flags set by the test. Load and Initialize either answer inside the
 * call or park their callback until the matching Complete call. A shown ad goes through End, which
 * reports the reward before the close; holdShows delays both, while holdCloses delays just the
 * close.
 */
#include "backend/headless/ScriptedAds.h"

namespace engine {

ScriptedAds& ScriptedAds::Install() {
    auto ads = std::make_unique<ScriptedAds>();
    ScriptedAds& ref = *ads;
    Ads::Install(std::move(ads));
    return ref;
}

void ScriptedAds::Ad::Show(std::function<void()> onReward, std::function<void()> onClosed) {
    if (!CanShowAd()) return;
    // Set before any callback runs, so a second Show on the same ad does nothing, even from inside
    // its reward.
    shown = true;
    network_->shown.push_back(unit);
    HeldShow show{std::move(onReward), std::move(onClosed)};
    if (network_->holdShows) network_->heldShows_.push_back(std::move(show));
    else network_->End(show);
}

void ScriptedAds::End(const HeldShow& show) {
    if (rewardOnShow && show.onReward)
        for (int i = 0; i < rewardReports; ++i) show.onReward();
    if (!show.onClosed) return;
    if (holdCloses) heldCloses_.push_back(show.onClosed);
    else show.onClosed();
}

void ScriptedAds::DeliverCloses() {
    // The list is taken out first, so a callback that causes another held close adds to a fresh
    // list, which waits for the next call. FinishShows and CompleteLoads work the same way.
    auto held = std::move(heldCloses_);
    heldCloses_.clear();
    for (const auto& close : held) close();
}

void ScriptedAds::FinishShows() {
    auto held = std::move(heldShows_);
    heldShows_.clear();
    for (const auto& show : held) End(show);
}

void ScriptedAds::Initialize(const std::string& id, InitCallback onComplete) {
    ++initializeCalls;
    appId = id;
    if (holdInitialize) heldInitialize_ = std::move(onComplete);
    else onComplete();
}

void ScriptedAds::CompleteInitialize() {
    if (auto fn = std::move(heldInitialize_)) fn();
    heldInitialize_ = nullptr;
}

void ScriptedAds::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
    loads.push_back(adUnitId);
    if (holdLoads) heldLoads_.emplace_back(adUnitId, std::move(onLoaded));
    else Finish(adUnitId, onLoaded);
}

void ScriptedAds::CompleteLoads() {
    auto held = std::move(heldLoads_);
    heldLoads_.clear();
    for (auto& [unit, fn] : held) Finish(unit, fn);
}

void ScriptedAds::Finish(const std::string& unit, const LoadCallback& onLoaded) {
    auto it = units.find(unit);
    if (it != units.end() && it->second.fail) {
        // Failure passes a null ad, with or without an error, so both forms can be tested.
        onLoaded(nullptr, it->second.withError ? std::optional<AdError>(AdError{it->second.error}) : std::nullopt);
        return;
    }
    auto ad = std::make_shared<Ad>(this, unit);
    // Kept here as well, so a test can inspect the ad after the game lets go of it.
    ads.push_back(ad);
    onLoaded(ad, std::nullopt);
}

std::shared_ptr<ScriptedAds::Ad> ScriptedAds::LastAd(const std::string& unit) const {
    // Searches from the newest, since a unit may have been loaded several times.
    for (auto it = ads.rbegin(); it != ads.rend(); ++it)
        if ((*it)->unit == unit) return *it;
    return nullptr;
}

}  // namespace engine
