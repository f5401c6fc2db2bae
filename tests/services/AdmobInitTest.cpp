#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "backend/headless/ScriptedAds.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "services/AdButtonReadyToggle.h"
#include "services/AdmobInit.h"
#include "services/ServicesScene.h"
#include "ui/AdPlayingPanel.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

const std::string kUnit1 = "quernhold-rewarded-1";
const std::string kUnit2 = "quernhold-rewarded-2";

class AdsTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    engine::ScriptedAds& ads = engine::ScriptedAds::Install();
    engine::Button* adButton = nullptr;
    int builds = 0;

    void TearDown() override { engine::Ads::Install(nullptr); }

    // The ads object is a root of its own, as it survives reloads.
    void Build() {
        host.Load([this] {
            ++builds;
            services_test::AddStore();
            GameObject::Create("Ads")->AddComponent<AdmobInit>();
            auto* button = GameObject::Create("WatchAd");
            adButton = button->AddComponent<engine::Button>();
            button->AddComponent<AdButtonReadyToggle>();
        });
    }
    // Start initialises, the next frame loads, the one after delivers the loads.
    void StartAndLoad() {
        Build();
        host.Step(1.0f / 60.0f, 3);
    }
    static AdmobInit& Admob() { return *AdmobInit::instance; }

    // Asks for an ad; the number of times its reward event was raised once the frame ran.
    int Request(bool isBoost) {
        auto event = std::make_shared<engine::Event<>>();
        auto raised = std::make_shared<int>(0);
        event->AddListener([raised] { ++*raised; });
        Admob().ShowRewardedAd(event, isBoost);
        host.Step();
        return *raised;
    }
};

TEST_F(AdsTest, StartInitialisesThenLoadsBothUnitsOnTheMainThread) {
    ads.holdInitialize = true;
    Build();
    host.Step();
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_EQ(ads.appId, "quernhold-ads");
    EXPECT_FALSE(adButton->interactable);

    // The network reports from a thread of its own; nothing changes until the frame loop runs it.
    std::thread([&] { ads.CompleteInitialize(); }).join();
    EXPECT_FALSE(Admob().Initialized());
    host.Step();
    EXPECT_TRUE(Admob().Initialized());
    EXPECT_TRUE(host.Logged(LogLevel::Info, "Loading the rewarded ad."));
    EXPECT_EQ(ads.loads, (std::vector<std::string>{kUnit1, kUnit2}));
    EXPECT_FALSE(Admob().RewardedReady());  // the loads report next frame

    host.Step();
    EXPECT_TRUE(Admob().RewardedReady());
    EXPECT_TRUE(host.Logged(LogLevel::Info, "Rewarded ad loaded with response : scripted " + kUnit1));
    EXPECT_TRUE(host.Logged(LogLevel::Info, "Rewarded ad loaded with response : scripted " + kUnit2));
    host.Step();
    EXPECT_TRUE(adButton->interactable);
}

struct ShowCase {
    const char* what;
    bool unit1Loads, unit2Loads, isBoost;
    std::string shown;
};

TEST_F(AdsTest, ShowsUnitTwoForBoostsWhenBothAreReadyElseWhicheverIs) {
    const ShowCase cases[] = {
        {"both, boost or free gold", true, true, true, kUnit2},
        {"both, welcome-back double", true, true, false, kUnit1},
        {"only unit 1, boost", true, false, true, kUnit1},
        {"only unit 1, double", true, false, false, kUnit1},
        {"only unit 2, double", false, true, false, kUnit2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        host.ClearLog();
        auto& network = engine::ScriptedAds::Install();
        network.units[kUnit1].fail = !c.unit1Loads;
        network.units[kUnit2].fail = !c.unit2Loads;
        host.Load([] {
            services_test::AddStore();
            GameObject::Create("Ads")->AddComponent<AdmobInit>();
        });
        host.Step(1.0f / 60.0f, 3);
        const auto shownAd = network.LastAd(c.shown);

        auto event = std::make_shared<engine::Event<>>();
        int raised = 0;
        event->AddListener([&raised] { ++raised; });
        Admob().ShowRewardedAd(event, c.isBoost);
        EXPECT_EQ(raised, 0);  // the reward reaches the game in the frame loop
        host.Step();
        EXPECT_EQ(network.shown, std::vector<std::string>{c.shown});
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(host.Logged(LogLevel::Info, "User watched ad"));
        // Both units load again, the one not shown included.
        EXPECT_EQ(network.loads.size(), 4u);
        EXPECT_TRUE(shownAd->destroyed);
        EXPECT_EQ(Admob()._rewardedAd1, nullptr);
        EXPECT_EQ(Admob()._rewardedAd2, nullptr);
        host.Step();
        EXPECT_EQ(Admob()._rewardedAd1 != nullptr, c.unit1Loads);
        EXPECT_EQ(Admob()._rewardedAd2 != nullptr, c.unit2Loads);
    }
}

TEST_F(AdsTest, FailedLoadsLeaveTheButtonsOffAndRequestsDoNothing) {
    ads.units[kUnit1] = {true, true, "No fill"};
    ads.units[kUnit2] = {true, false, ""};  // a failure without an error object
    StartAndLoad();
    EXPECT_TRUE(host.Logged(LogLevel::Warning, "Rewarded ad failed to load an ad with error : No fill"));
    EXPECT_TRUE(host.Logged(LogLevel::Warning, "Rewarded ad failed to load an ad with error : "));
    host.Step(1.0f / 60.0f, 60);
    EXPECT_FALSE(Admob().RewardedReady());
    EXPECT_FALSE(adButton->interactable);
    EXPECT_EQ(Request(true), 0);
    EXPECT_EQ(Request(false), 0);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(ads.loads.size(), 2u);  // no retry
}

TEST_F(AdsTest, AnAdClosedBeforeItsRewardPaysNothingAndIsNotReplaced) {
    ads.rewardOnShow = false;
    StartAndLoad();
    const auto ad2 = Admob()._rewardedAd2;
    EXPECT_EQ(Request(true), 0);
    EXPECT_EQ(ads.shown, std::vector<std::string>{kUnit2});
    EXPECT_EQ(Admob()._rewardedAd2, ad2);
    EXPECT_EQ(ads.loads.size(), 2u);
    // The closed ad cannot be shown again, so the next boost gets unit 1.
    ads.rewardOnShow = true;
    EXPECT_EQ(Request(true), 1);
    EXPECT_EQ(ads.shown, (std::vector<std::string>{kUnit2, kUnit1}));
}

TEST_F(AdsTest, AfterARewardRequestsWaitForTheReload) {
    StartAndLoad();
    ads.holdLoads = true;
    EXPECT_EQ(Request(true), 1);
    host.Step(1.0f / 60.0f, 10);
    EXPECT_TRUE(Admob().RewardedReady());  // never set back
    EXPECT_EQ(Request(true), 0);
    EXPECT_EQ(Request(false), 0);
    ads.CompleteLoads();
    host.Step();
    EXPECT_EQ(Request(false), 1);
    EXPECT_EQ(ads.shown, (std::vector<std::string>{kUnit2, kUnit1}));
}

// Two quick taps on one Watch button: the second must not start a second ad
// (unit 1 is still ready) and pay again.
TEST_F(AdsTest, WhileAnAdIsOnScreenFurtherRequestsDoNothing) {
    ads.holdShows = true;
    StartAndLoad();
    auto raised = std::make_shared<int>(0);
    auto request = [&](bool isBoost) {
        auto event = std::make_shared<engine::Event<>>();
        event->AddListener([raised] { ++*raised; });
        Admob().ShowRewardedAd(event, isBoost);
        host.Step();
    };
    request(true);
    request(true);
    request(false);
    EXPECT_EQ(ads.shown, std::vector<std::string>{kUnit2});
    EXPECT_TRUE(Admob().AdShowing());
    ads.FinishShows();
    host.Step();
    EXPECT_EQ(*raised, 1);
    EXPECT_FALSE(Admob().AdShowing());
    host.Step();  // the reload lands
    request(false);
    ads.FinishShows();
    host.Step();
    EXPECT_EQ(*raised, 2);
    EXPECT_EQ(ads.shown, (std::vector<std::string>{kUnit2, kUnit1}));

    // An ad closed before its reward pays nothing and frees the next request.
    ads.rewardOnShow = false;
    request(true);
    ads.FinishShows();
    host.Step();
    EXPECT_FALSE(Admob().AdShowing());
    ads.rewardOnShow = true;
    request(true);
    ads.FinishShows();
    host.Step();
    EXPECT_EQ(*raised, 3);
}

// One ad pays one reward and frees the service once, however the network
// misbehaves, and the cover the game draws over an ad never counts down to 0.
// Each row undoes one guard if it fails.
TEST_F(AdsTest, EachAdPaysOnceAndFreesTheServiceOnceAndItsCountdownNeverReadsZero) {
    engine::ScriptedAds* network = nullptr;  // none: the desktop's stand-in
    auto raised = std::make_shared<int>(0);
    auto request = [&](bool isBoost) {
        auto event = std::make_shared<engine::Event<>>();
        event->AddListener([raised] { ++*raised; });
        Admob().ShowRewardedAd(event, isBoost);
        host.Step();
    };
    // The network's ad has this many seconds left for the game's cover to count down.
    auto countdownAt = [&](float seconds) {
        return [&, seconds] {
            network->secondsLeft = seconds;
            host.Step();
        };
    };
    const std::string hidden = "(hidden)";
    const struct {
        const char* what;
        bool standIn;
        std::function<void()> script;
        int rewards;
        std::size_t shows;
        bool showing;  // AdShowing() at the end
        std::string countdown;
    } cases[] = {
        {"a network that reports the reward twice pays once", false,
         [&] {
             network->rewardReports = 2;
             request(true);
         },
         1, 1, false, hidden},
        {"a reward with no close after it frees the service", false,
         [&] {
             network->holdCloses = true;
             request(true);
             host.Step();  // the reload lands
             request(true);
         },
         2, 2, false, hidden},
        {"a late close of an earlier ad leaves the one on screen showing", false,
         [&] {
             network->holdCloses = true;
             request(true);
             host.Step();
             network->holdShows = true;
             request(true);
             network->DeliverCloses();
             host.Step();
             request(false);  // unit 1 is ready, yet an ad is on screen
         },
         1, 2, true, hidden},
        {"the stand-in shows an ad once", true,
         [&] {
             const auto ad = Admob()._rewardedAd2;
             for (int i = 0; i < 2; ++i)
                 engine::Ads::Show(
                     ad, [raised] { ++*raised; }, [] {});
             host.Step();
         },
         0, 1, false, "2"},
        {"the countdown shows whole seconds still to wait", false, countdownAt(1.2f), 0, 0, false, "2"},
        {"one second left reads 1", false, countdownAt(1.0f), 0, 0, false, "1"},
        {"its last moment reads 1, not 0", false, countdownAt(0.0f), 0, 0, false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        host.ClearLog();
        *raised = 0;
        if (c.standIn) {
            engine::Ads::Install(nullptr);
            network = nullptr;
        } else {
            network = &engine::ScriptedAds::Install();
        }
        engine::Ref<AdPlayingPanel> cover;
        host.Load([&] {
            services_test::AddStore();
            GameObject::Create("Ads")->AddComponent<AdmobInit>();
            GameObject* holder = GameObject::Create("AdPlaying");
            cover = holder->AddComponent<AdPlayingPanel>();
            GameObject* panel = GameObject::Create("Cover", holder);
            panel->SetActive(false);
            cover->panel = panel;
            cover->countdownText = GameObject::Create("Countdown", panel)->AddComponent<engine::Text>();
        });
        host.Step(1.0f / 60.0f, 3);
        ASSERT_TRUE(Admob().RewardedReady());
        c.script();
        std::size_t shows = network ? network->shown.size() : 0;
        for (const auto& line : host.logLines())
            if (line.text.rfind("Stand-in rewarded ad of ", 0) == 0) ++shows;
        EXPECT_EQ(*raised, c.rewards);
        EXPECT_EQ(shows, c.shows);
        EXPECT_EQ(Admob().AdShowing(), c.showing);
        EXPECT_EQ(cover->panel->activeSelf() ? cover->countdownText->text : hidden, c.countdown);
    }
}

TEST_F(AdsTest, AReloadedSceneKeepsTheFirstInstanceAndItsAds) {
    StartAndLoad();
    AdmobInit* first = AdmobInit::instance;
    const auto ad1 = first->_rewardedAd1;
    engine::World::Get().RequestReload();
    host.Step(1.0f / 60.0f, 3);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(AdmobInit::instance, first);
    EXPECT_EQ(first->_rewardedAd1, ad1);
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_EQ(ads.loads.size(), 2u);
    int copies = 0;
    for (auto& root : engine::World::Get().roots()) copies += root->name == "Ads" ? 1 : 0;
    EXPECT_EQ(copies, 1);
    // The reloaded scene's ad button follows the surviving instance.
    EXPECT_TRUE(adButton->interactable);
}

}  // namespace

namespace {

// The desktop has no ad network: its stand-in loads at once and plays each ad
// for a couple of seconds of real time before it pays.
TEST(StandInAdsTest, LoadsAtOnceAndPaysAfterPlaying) {
    engine::HeadlessHost host;
    engine::Ads::Install(nullptr);
    host.Load([] {
        services_test::AddStore();
        GameObject::Create("Ads")->AddComponent<AdmobInit>();
    });
    host.Step(1.0f / 60.0f, 3);
    ASSERT_TRUE(AdmobInit::instance->RewardedReady());
    auto event = std::make_shared<engine::Event<>>();
    int raised = 0;
    event->AddListener([&raised] { ++raised; });
    AdmobInit::instance->ShowRewardedAd(event, true);
    host.Step();
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(host.Logged(LogLevel::Info, "Stand-in rewarded ad of " + kUnit2 + " is playing"));
    for (int frame = 0; frame < 1000 && raised == 0; ++frame) {
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(host.Logged(LogLevel::Info, "User watched ad"));
}

}  // namespace
