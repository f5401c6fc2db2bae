/*
 * Checks the floating amount popups at three levels: the text format alone, one popup's fade and
 * life, and whether a popup stays inside a small screen. The scene tests raise popups from the
 * cash template on the layer that the UI manager holds, then advance the headless host by fixed
 * steps and read the popup back. Since a popup destroys itself, its existence is asked through a
 * Ref and not through the raw pointer.
 */
#include <string>

#include "platform/Locale.h"
#include "platform/Screen.h"
#include "platform/gui/RectTransform.h"
#include "ui/ExtraMoney.h"
#include "ui/RoomScene.h"

namespace {

// Below a thousand the third decimal is rounded and trailing zeros go: 223.4567 gives 223.457 and
// 100.0 gives 100. From a thousand on the digits are cut: 12345.678 is 12.345678 thousand and
// shows 12.345K, not 12.346K, and the zeros stay, as in 1.000K.
TEST(ExtraMoneyTest, AmountTextKeepsThreeDecimalsBelowAThousandAndASuffixFromThere) {
    engine::HeadlessHost host;
    struct Case {
        double amount;
        const char* text;
    };
    for (const Case& c : {Case{0.5, "0.5"}, Case{999.9994, "999.999"}, Case{1000.0, "1.000K"},
                          Case{12345.678, "12.345K"}, Case{100.0, "100"}, Case{223.4567, "223.457"}})
        EXPECT_EQ(ExtraMoney::AmountText(c.amount), c.text) << c.amount;
    // Changed only after the loop, since the cases above expect a point. Both the plain and the
    // suffixed form must follow the separator.
    engine::Locale::SetDecimalSeparator(",");
    EXPECT_EQ(ExtraMoney::AmountText(223.4567), "223,457");
    EXPECT_EQ(ExtraMoney::AmountText(12345.678), "12,345K");
}

class ExtraMoneyPopupTest : public RoomScene {
protected:
    void SetUp() override { Build(); }
    // A popup from the cash template on the popup layer at screen point (x, y).
    ExtraMoney* Raise(float x, float y) {
        engine::GameObject* popup = engine::Instantiate(ui->cashShowerPrefab.Get(), ui->cashShowerParent.Get());
        popup->transform.SetPosition({x, y, 0.0f});
        popup->SetActive(true);
        return popup->GetComponent<ExtraMoney>();
    }
};

TEST_F(ExtraMoneyPopupTest, APopupRisesFadesInWhiteAndGoesAway) {
    ExtraMoney* popup = Raise(500.0f, 800.0f);
    // Taken while the popup lives; it turns false once the object is destroyed, when `popup`
    // itself may no longer be read.
    engine::Ref<engine::GameObject> object(popup->gameObject());
    host.Step(0.1f);
    // The timer starts at 1.2 and runs down 1.7 per second, so a step of 0.1 s takes 0.17. Alpha
    // is three quarters of the timer: 1.03 * 0.75 = 0.7725.
    EXPECT_NEAR(popup->timer, 1.2f - 0.17f, 1e-5f);
    EXPECT_NEAR(popup->moneyText->color.a, (1.2f - 0.17f) * 0.75f, 1e-5f);
    EXPECT_EQ(popup->moneyImage->color, popup->moneyText->color);
    EXPECT_EQ(popup->moneyText->color.r, 1.0f);
    const glm::vec3 at = popup->transform().position();
    EXPECT_NEAR(at.x, 500.0f, 1e-3f);
    EXPECT_NEAR(at.y, 805.0f, 1e-3f);
    // Left alone it lives 1.2 / 1.7 seconds.
    host.Step(0.1f, 6);
    // Seven steps in all leave 1.2 - 7 * 0.17 = 0.01 on the timer; the eighth takes it below zero.
    EXPECT_TRUE(object);
    host.Step(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(ExtraMoneyPopupTest, AProlongedPopupStaysOpaqueAtFirstAndLivesLonger) {
    ExtraMoney* popup = Raise(500.0f, 800.0f);
    popup->Prolong();
    engine::Ref<engine::GameObject> object(popup->gameObject());
    // Prolonged, the timer starts at 2.2. Four steps leave 1.52, whose alpha of 1.14 is held at 1;
    // twelve leave 0.16 and the thirteenth ends it.
    host.Step(0.1f, 4);  // timer 1.52: alpha above 1
    EXPECT_EQ(popup->moneyText->color.a, 1.0f);
    host.Step(0.1f, 8);
    EXPECT_TRUE(object);
    host.Step(0.1f);
    EXPECT_FALSE(object);
}

// A narrow phone: a popup is nearly as wide as the screen.
class NarrowScreenPopupTest : public RoomScene {
protected:
    void SetUp() override {
        // Set before Build, so the scene is created at this size.
        engine::Screen::SetSize(360, 780);
        Build();
    }
    // False (and a note) when part of `popup` is off screen.
    static bool Inside(const engine::GameObject* popup, const char* where) {
        const engine::Rect r = engine::RectTransform::Of(popup)->GetScreenRect();
        const bool inside = r.x >= 0.0f && r.y >= 0.0f && r.xMax() <= static_cast<float>(engine::Screen::width()) &&
                            r.yMax() <= static_cast<float>(engine::Screen::height());
        // ADD_FAILURE doesn't stop the test, so the result lets the caller leave its loop after
        // one report.
        if (!inside) ADD_FAILURE() << where << ": " << r.x << ".." << r.xMax() << " x " << r.y << ".." << r.yMax();
        return inside;
    }
};

TEST_F(NarrowScreenPopupTest, APopupRaisedAtAnEdgeStaysWholeOnScreenUntilItGoes) {
    const glm::vec2 taps[] = {{2, 2}, {358, 2}, {2, 778}, {358, 778}, {180, 779}, {1, 390}};
    for (bool prolonged : {false, true})
        for (glm::vec2 at : taps) {
            ExtraMoney* extra = UIManager::RaiseAmountPopup(ui->cashShowerPrefab, ui->cashShowerParent.Get(), at,
                                                            "123.456", prolonged);
            ASSERT_NE(extra, nullptr);
            engine::Ref<engine::GameObject> popup(extra->gameObject());
            // The cap of 200 frames, 10 s, ends the loop for a popup that never goes; the check
            // after the loop then fails.
            for (int frame = 0; popup && frame < 200; ++frame) {
                if (!Inside(popup.Get(), prolonged ? "a reward's popup" : "a tap's popup")) break;
                host.Step(0.05f);
            }
            EXPECT_FALSE(popup);
        }
}

TEST_F(NarrowScreenPopupTest, ABonusLightRewardTappedInACornerShowsWhole) {
    ui->ShowerGold({359, 779});
    engine::GameObject* layer = ui->cashShowerParent.Get();
    // Fatal on purpose: GetChild(0) below needs the child to be there.
    ASSERT_EQ(layer->childCount(), 1);
    EXPECT_TRUE(Inside(layer->GetChild(0), "a gold reward"));
}

}  // namespace
