#include <algorithm>
#include <set>
#include <utility>

#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "ui/ExtraMoney.h"
#include "ui/RoomScene.h"

namespace {

class BonusLightTest : public RoomScene {
protected:
    void SetUp() override { Build(); }
    // Runs the countdown out: the frame that spawns a light.
    void RunToLight() {
        host.Run(input->warningTimer - 0.05f, 0.05f);
        ASSERT_TRUE(Lights().empty());
        host.Step(0.1f);
    }
    WarningLight* OnlyLight() {
        auto lights = Lights();
        EXPECT_EQ(lights.size(), 1u);
        return lights.empty() ? nullptr : lights[0]->GetComponent<WarningLight>();
    }
    void TapLight(WarningLight* light) {
        const glm::vec2 at = ScreenOf(light->transform().position());
        host.Tap(at.x, at.y);
    }
    // A seed whose reward draw (the next draw after the seed) falls on the gold side or not.
    static std::uint32_t SeedFor(bool gold) {
        for (std::uint32_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if ((engine::Random::Range(0, 100) < 42) == gold) return seed;
        }
    }
    engine::GameObject* Popup() const {
        engine::GameObject* layer = ui->cashShowerParent.Get();
        return layer->childCount() ? layer->GetChild(layer->childCount() - 1) : nullptr;
    }
    static std::string PopupText(engine::GameObject* popup) {
        return popup->GetComponent<ExtraMoney>()->moneyText->text;
    }
};

TEST_F(BonusLightTest, LightsComeEveryTwentyToSeventySecondsNearAnAnchor) {
    std::set<std::pair<float, float>> offsets;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        host.Restart();
        engine::Random::Seed(seed);
        Build();
        host.Step(0.05f);  // the start draws the first interval
        EXPECT_GE(input->warningTimer, 20.0f);
        EXPECT_LE(input->warningTimer, 70.0f);
        RunToLight();
        engine::GameObject* light = OnlyLight()->gameObject();
        const glm::vec3 local = light->transform.localPosition;
        EXPECT_EQ(local.z, 0.0f);
        EXPECT_TRUE(local.x == -1.0f || local.x == 0.0f) << local.x;
        EXPECT_TRUE(local.y == -1.0f || local.y == 0.0f) << local.y;
        offsets.insert({local.x, local.y});
        // The next interval is drawn at once.
        EXPECT_GE(input->warningTimer, 20.0f - 0.1f);
        EXPECT_LE(input->warningTimer, 70.0f);
    }
    EXPECT_GT(offsets.size(), 1u);
}

TEST_F(BonusLightTest, TheTutorialHoldsTheCountdownWhereItIs) {
    host.Step(0.05f);
    host.Run(5.0f, 0.05f);
    const float left = input->warningTimer;
    PersistentDict::SetInt("tutorial_step", 3, false);
    host.Run(200.0f, 0.25f);
    EXPECT_TRUE(Lights().empty());
    EXPECT_EQ(input->warningTimer, left);
    PersistentDict::SetInt("tutorial_step", 8, false);
    host.Run(left - 0.1f, 0.05f);
    EXPECT_TRUE(Lights().empty());
    host.Step(0.2f);
    EXPECT_EQ(Lights().size(), 1u);
}

TEST_F(BonusLightTest, AnUntouchedLightBlinksThenGoesOutAfterTenSecondsAndLeavesTwoLater) {
    host.Step(0.05f);
    RunToLight();
    WarningLight* light = OnlyLight();
    engine::Ref<engine::GameObject> object(light->gameObject());
    auto* glow = light->lightObject.Get();
    const bool authored = glow->activeSelf();
    host.Run(0.9f, 0.1f);
    EXPECT_EQ(glow->activeSelf(), authored);  // unchanged until the first turn of the blink
    host.Run(0.2f, 0.1f);
    EXPECT_TRUE(glow->activeSelf());
    host.Run(1.0f, 0.1f);
    EXPECT_FALSE(glow->activeSelf());

    host.Run(7.5f, 0.1f);  // 9.6 s in: still on
    EXPECT_TRUE(light->GetComponent<engine::Collider>()->enabled());
    host.Run(0.6f, 0.1f);
    EXPECT_FALSE(light->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(light->light->enabled());
    EXPECT_FALSE(light->lightParticles[0]->isPlaying());
    const glm::vec2 at = ScreenOf(light->transform().position());
    const int gold = PersistentDict::GetInt("gold");
    host.Tap(at.x, at.y);
    EXPECT_EQ(PersistentDict::GetInt("gold"), gold);
    EXPECT_EQ(Popup(), nullptr);
    host.Run(2.0f, 0.1f);
    EXPECT_FALSE(object);
}

TEST_F(BonusLightTest, AGoldRewardPaysOneToNineGoldInMemoryOnce) {
    host.Step(0.05f);  // the start writes the store as the free-gold timer ticks
    PersistentDict::SetInt("gold", 100, false);
    RunToLight();
    WarningLight* light = OnlyLight();
    PersistentDict::SaveData();  // the file holds 100 gold
    const glm::vec2 at = ScreenOf(light->transform().position());
    host.PointerDown(0, at.x, at.y);
    host.Step();
    // The draws after the reward kind: the gold amount.
    const std::uint32_t seed = SeedFor(true);
    engine::Random::Seed(seed);
    engine::Random::Range(0, 100);
    const int expected = engine::Random::Range(1, 10);
    engine::Random::Seed(seed);
    host.PointerUp(0, at.x, at.y);
    host.Step();
    EXPECT_GE(expected, 1);
    EXPECT_LE(expected, 9);
    EXPECT_EQ(PersistentDict::GetInt("gold"), 100 + expected);
    engine::GameObject* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupText(popup), std::to_string(expected));
    // At the tap point, pulled in by its half size where that is off the screen's side
    // (this room shows the light left of the screen).
    const glm::vec2 half = engine::RectTransform::Of(popup)->size() * 0.5f;
    const glm::vec2 shown{std::clamp(at.x, half.x, static_cast<float>(engine::Screen::width()) - half.x), at.y};
    EXPECT_NEAR(glm::distance(glm::vec2(popup->transform.position()), shown), 0.0f, 1.0f);
    EXPECT_GT(popup->GetComponent<ExtraMoney>()->timer, 2.0f);  // prolonged

    // Out now: a second tap passes through.
    host.Tap(at.x, at.y);
    EXPECT_EQ(PersistentDict::GetInt("gold"), 100 + expected);

    // The reward waits in memory for the next write of the store.
    host.Restart();
    host.Load([] { engine::GameObject::Create("Store")->AddComponent<PersistentDict>(); });
    EXPECT_EQ(PersistentDict::GetInt("gold"), 100);
}

TEST_F(BonusLightTest, ACashRewardPaysThirtyToSeventySecondsOfIncomePlusAHundred) {
    rig->SetGPULevels(
        std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));  // one card earning 3 a second
    host.Step(0.05f);
    RunToLight();
    const glm::vec2 at = ScreenOf(OnlyLight()->transform().position());
    host.PointerDown(0, at.x, at.y);
    host.Step();
    const std::uint32_t seed = SeedFor(false);
    engine::Random::Seed(seed);
    engine::Random::Range(0, 100);
    const float seconds = engine::Random::Range(30.0f, 70.0f);
    engine::Random::Seed(seed);
    const engine::BigInt before = wallet->money;
    host.PointerUp(0, at.x, at.y);
    host.Step();
    const double reward = 3.0 * seconds;
    EXPECT_EQ(PopupText(Popup()), ExtraMoney::AmountText(reward + 100.0));
    // The frame's own income comes on top.
    const double paid = (wallet->money - before).ToDouble();
    EXPECT_NEAR(paid, reward + 100.0, 1.0);
}

TEST_F(BonusLightTest, WithNoCardEarningACashRewardIsExactlyAHundred) {
    host.Step(0.05f);
    RunToLight();
    const glm::vec2 at = ScreenOf(OnlyLight()->transform().position());
    host.PointerDown(0, at.x, at.y);
    host.Step();
    engine::Random::Seed(SeedFor(false));
    host.PointerUp(0, at.x, at.y);
    host.Step();
    EXPECT_EQ(wallet->money, engine::BigInt(100));
    EXPECT_EQ(PopupText(Popup()), "100");
}

}  // namespace
