#include <string>

#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "ui/ExtraMoney.h"
#include "ui/ScreensScene.h"

namespace {

class EnergyTest : public ScreensScene {
protected:
    void SetUp() override {
        Build({1, 0, 0, 0, 0, 0});
        WarmUp();  // also long enough for both ads to load
    }
    glm::vec2 ButtonCentre() const {
        const engine::Rect r = engine::RectTransform::Of(ui->EnergyButton())->GetScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void Press() {
        const glm::vec2 at = ButtonCentre();
        host.PointerDown(0, at.x, at.y);
    }
    void Release() {
        const glm::vec2 at = ButtonCentre();
        host.PointerUp(0, at.x, at.y);
    }
    int Popups() const { return ui->cashShowerParent->childCount(); }
};

TEST_F(EnergyTest, HoldingSpendsTheStepsRaisesTheMultiplierAndLettingGoRefillsAndDecays) {
    ASSERT_TRUE(ui->EnergyButton()->activeSelf());
    EXPECT_FLOAT_EQ(ui->energyLeft, 10.0f);
    constexpr float dt = 0.12f;
    struct Row {
        bool held;
        int frames;
        float energy, multiplier;
        const char* what;
    };
    const Row rows[] = {
        {true, 5, 9.3f, 1.35f, "a tap (0.1, +0.05), then 0.12 a frame (+0.06)"},
        {false, 1, 9.3f, 1.35f, "just let go: nothing moves"},
        {false, 2, 9.3f, 1.23f, "the multiplier falls 0.5 a second after 0.15 s"},
        {false, 3, 9.42f, 1.05f, "the pool refills 0.5 a second after 0.5 s"},
        {false, 2, 9.54f, 1.0f, "the multiplier stops at 1"},
        {true, 40, 4.64f, 2.0f, "held long: the cap of 2"},
        {true, 60, -0.04f, 1.0f, "empty while held: one spend below 0, no refill, the multiplier decays"},
    };
    bool down = false;
    for (const Row& row : rows) {
        if (row.held != down) {
            if (row.held) Press();
            else Release();
            down = row.held;
        }
        host.Step(dt, row.frames);
        EXPECT_NEAR(ui->energyLeft, row.energy, 1e-3f) << row.what;
        EXPECT_NEAR(ui->currentEnergyMultiplier, row.multiplier, 1e-3f) << row.what;
        if (&row == &rows[0]) {
            EXPECT_EQ(Popups(), 1);  // the press was a paying tap
        }
    }

    EXPECT_EQ(ui->energyCircleBar->fillAmount, 0.0f);  // the bars show no less than empty

    // A new tap on the empty pool (before it refills) pays nothing; the face sinks all the same.
    Release();
    host.Step(dt);
    const int popups = Popups();
    Press();
    host.Step(dt);
    EXPECT_EQ(Popups(), popups);
    EXPECT_NEAR(ui->energyLeft, -0.04f, 1e-3f);
    EXPECT_EQ(ui->energyButton->innerButton->transform.localPosition, glm::vec3(0.0f, 5.0f, 0.0f));
    Release();
    host.Step(dt);
    EXPECT_EQ(ui->energyButton->innerButton->transform.localPosition, glm::vec3(0.0f, 30.0f, 0.0f));
}

// Held with one finger while a second switches tab: the finger lifts over a
// hidden button, so its up never reaches it. The hold ends with the button.
TEST_F(EnergyTest, HidingTheButtonEndsTheHold) {
    Press();
    host.Step(0.12f, 3);
    ASSERT_TRUE(ui->energyButton->buttonDown);
    const engine::Rect tab =
        engine::RectTransform::Of(engine::World::Get().Find("Canvas/BottomBar/Crafting"))->GetScreenRect();
    host.PointerDown(1, tab.x + tab.width * 0.5f, tab.y + tab.height * 0.5f);
    host.Step();
    host.PointerUp(1, tab.x + tab.width * 0.5f, tab.y + tab.height * 0.5f);
    host.Step();
    ASSERT_FALSE(ui->EnergyButton()->activeInHierarchy());
    Release();
    host.Step();
    EXPECT_FALSE(ui->energyButton->buttonDown);

    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Home"));
    ASSERT_TRUE(ui->EnergyButton()->activeInHierarchy());
    EXPECT_FALSE(ui->energyButton->buttonDown);
    EXPECT_EQ(ui->energyButton->innerButton->transform.localPosition, glm::vec3(0.0f, 30.0f, 0.0f));
    const float pool = ui->energyLeft;
    host.Step(0.12f, 10);
    EXPECT_GT(ui->energyLeft, pool);  // no longer held: the pool refills
}

TEST_F(EnergyTest, ATapPaysATenthOfASecondWithAPopupNearTheScreenCentre) {
    // At the multiplier of the last frame, not yet raised by the tap.
    const double amount = wallet->CurrentRate() * 0.1f;
    ASSERT_GT(amount, 0.0);
    Press();
    host.Step();
    ASSERT_EQ(Popups(), 1);
    engine::GameObject* popup = ui->cashShowerParent->GetChild(0);
    auto* extra = popup->GetComponent<ExtraMoney>();
    ASSERT_NE(extra, nullptr);
    EXPECT_NEAR(extra->timer, 1.2f, 0.05f);  // the default lifetime, not a reward's
    const glm::vec3 at = popup->transform.position();
    const float cx = engine::Screen::width() * 0.5f, cy = engine::Screen::height() * 0.62f;
    EXPECT_GE(at.x, cx - 300.0f);
    EXPECT_LT(at.x, cx + 300.0f);
    EXPECT_GE(at.y, cy - 100.0f - 5.0f);  // it may have risen a little this frame
    EXPECT_LT(at.y, cy + 100.0f + 5.0f);
    EXPECT_EQ(extra->moneyText->text, ExtraMoney::AmountText(amount));
}

TEST_F(EnergyTest, ResearchSettersChangeTheLimitsButNotThePool) {
    ui->SetMaxEnergy(2.0f);
    ui->SetEnergyRegenRate(2.0f);
    ui->SetMaxEnergyMultiplier(2.0f);
    EXPECT_FLOAT_EQ(ui->energyLeft, 10.0f);
    EXPECT_FLOAT_EQ(ui->maxEnergy, 20.0f);
    EXPECT_FLOAT_EQ(ui->maxEnergyMultiplier, 3.0f);
    host.Step(1.0f);  // refills at 1 a second toward the new size; the bar shows half
    EXPECT_NEAR(ui->energyLeft, 10.0f + 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(ui->energyCircleBar->fillAmount, (10.0f + 1.0f / 3.0f) / 20.0f, 1e-4f);
}

TEST_F(EnergyTest, TheBoostAdDoublesTheMultiplierForHalfAnHourOfRealTime) {
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/BoostButton"));
    ASSERT_TRUE(Shown(ui->boostScreen));
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Boost/Panel/Watch"));
    host.Step();
    EXPECT_FALSE(Shown(ui->boostScreen));
    EXPECT_NEAR(ui->boostTimeLeft, 1800.0f, 0.1f);

    ui->currentEnergyMultiplier = 1.5f;
    ui->lastEnergyMultiplierTimestamp = engine::Time::time + 100.0f;  // hold the multiplier still
    host.Step(1.0f);  // a long frame: game time moves a third of a second, real time a second
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 1.0f / 3.0f);
    EXPECT_NEAR(ui->boostTimeLeft, 1800.0f - 1.0f - 1.0f / 60.0f, 0.01f);
    EXPECT_FLOAT_EQ(ui->effectiveEnergyMultiplier, 3.0f);
    EXPECT_EQ(ui->energyMultiplierText->text, "3.00x");
    EXPECT_TRUE(Shown(ui->energyMultiplierObject));
    EXPECT_NEAR(ui->boostCircleBar->fillAmount, ui->boostTimeLeft / 1800.0f, 1e-6f);

    // A boost watched with time left restarts at 1800 rather than adding; offline time ends it.
    ui->boostTimeLeft = 600.0f;
    ui->WatchedBoostAd();
    EXPECT_FLOAT_EQ(ui->boostTimeLeft, 1800.0f);
    ui->boostTimeLeft = 1000.0f;
    ui->DeductBoostTime(3600.0f);
    EXPECT_FLOAT_EQ(ui->boostTimeLeft, 0.0f);
    host.Step();
    EXPECT_FLOAT_EQ(ui->effectiveEnergyMultiplier, 1.5f);
}

TEST_F(EnergyTest, FreeGoldComesDueWithALoadedAdPaysTheShownAmountAndRestartsTheTimer) {
    // A new game: no timer stored; the start's check ran before the ads loaded.
    EXPECT_FALSE(Shown(ui->freeGoldButton));
    ui->UpdateFreeGold(1.0f);
    ASSERT_TRUE(Shown(ui->freeGoldButton));

    PersistentDict::SetInt("gold", 100, false);
    PersistentDict::SetInt("free_gold_fluctuation", 13, false);
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/FreeGoldButton"));
    EXPECT_TRUE(Shown(ui->freeGoldScreen));
    EXPECT_EQ(ui->freeGoldQuantityText->text, "63");
    ASSERT_TRUE(host.TapObject("Canvas/Popups/FreeGold/Panel/Watch"));
    host.Step();
    EXPECT_EQ(PersistentDict::GetInt("gold"), 163);
    EXPECT_FLOAT_EQ(PersistentDict::GetFloat("gold_timer"), 1000.0f);
    EXPECT_FALSE(Shown(ui->freeGoldScreen));
    const int next = PersistentDict::GetInt("free_gold_fluctuation");
    EXPECT_GE(next, -25);
    EXPECT_LE(next, 25);
    ui->UpdateFreeGold(1.0f);
    EXPECT_FALSE(Shown(ui->freeGoldButton));
    ui->UpdateFreeGold(999.0f);
    EXPECT_TRUE(Shown(ui->freeGoldButton));

    // Untaken for over 1000 s: a new amount and the timer back to 0, unless the popup is open.
    ui->OpenGoldUI();
    ui->UpdateFreeGold(1001.0f);
    EXPECT_FLOAT_EQ(PersistentDict::GetFloat("gold_timer"), -1001.0f);
    ui->CloseGoldUI();
    ui->UpdateFreeGold(0.0f);
    EXPECT_FLOAT_EQ(PersistentDict::GetFloat("gold_timer"), 0.0f);
    EXPECT_EQ(ui->freeGoldQuantityText->text, std::to_string(50 + PersistentDict::GetInt("free_gold_fluctuation")));
    EXPECT_TRUE(Shown(ui->freeGoldButton));
}

}  // namespace
