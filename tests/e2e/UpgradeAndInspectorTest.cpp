// The Upgrade tab and the inspector of the shipped scene, played through
// their real buttons with one card installed and the tutorial done.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "economy/EquipmentManager.h"
#include "platform/Texture.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/UIManager.h"

namespace {

class UpgradeAndInspectorTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;

    void SetUp() override {
        host.Load(BuildGameScene);
        host.Step(1.0f / 60.0f, 30);
        PersistentDict::SetInt(Babysitter::STEP_KEY, 99, false);
        EquipmentManager* rig = EquipmentManager::instance;
        // One level per card place: level 1 in place 0 is the one installed card, and the five
        // zeros leave the others empty. The inspector test taps gpuAnchors[0], so the card has to
        // stay in place 0.
        rig->SetGPULevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));
        rig->UpdateAllEquipment();
        host.Step();
    }

    // Uses EXPECT because an ASSERT can only stand in a function that returns void. A missing
    // object is therefore recorded as a failure with its path, and the empty rectangle lets the
    // caller go on without a null dereference.
    static engine::Rect RectAt(const std::string& path) {
        const engine::GameObject* o = engine::World::Get().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? engine::RectTransform::Of(o)->GetScreenRect() : engine::Rect{};
    }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
    // from 0 to 10 and b from 10 to 20 in x, b.x < a.xMax() is 10 < 10, which is false.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};

TEST_F(UpgradeAndInspectorTest, EverySubTabButtonOpensItsSubTab) {
    UIManager* ui = UIManager::instance;
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Upgrade"));
    // The rows form a chain: each starts on the sub-tab that the row before it opened, and the
    // last leads back to GPU. The first row relies on the Upgrade tab opening on GPU. Keep the
    // order when adding a row, since the button is looked up under the panel named in from.
    const struct {
        const char* from;
        const char* button;
        engine::Ref<engine::GameObject> panel;
    } steps[] = {{"GPU", "Research", ui->researchTab},
                 {"Research", "PowerSupply", ui->powerSupplyTab},
                 {"PowerSupply", "Cooling", ui->coolingTab},
                 {"Cooling", "GPU", ui->gpuTab}};
    for (const auto& step : steps) {
        // ASSERT, because after a failed tap the next row would start from the wrong sub-tab.
        ASSERT_TRUE(
            host.TapObject(std::string("Canvas/Screens/Upgrade/") + step.from + "/TopButtons/" + step.button));
        EXPECT_TRUE(step.panel->activeSelf()) << step.from << " to " << step.button;
    }
}

TEST_F(UpgradeAndInspectorTest, TheInspectorsCloseButtonCoversNoOtherControlOfTheHomeTab) {
    EquipmentManager* rig = EquipmentManager::instance;
    // The card is an object in the 3D world with no canvas path to tap, so its position is
    // projected to screen coordinates first.
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(rig->gpuAnchors[0]->transform.position());
    host.Tap(p.x, p.y);
    // The rectangles are compared with the inspector open, the state in which its controls share
    // the screen with those of the Home tab.
    ASSERT_TRUE(rig->IsInspecting());

    const engine::Rect close = RectAt("Canvas/Screens/Home/StopInspect");
    for (const char* other : {"Canvas/Screens/Home/BoostButton", "Canvas/Screens/Home/FreeGoldButton",
                              "Canvas/Screens/Home/InspectUI/Previous", "Canvas/Screens/Home/InspectUI/Next"})
        EXPECT_FALSE(Overlap(close, RectAt(other))) << other;
}

TEST_F(UpgradeAndInspectorTest, TheInspectorArrowsArePicturesThatPointTheirWay) {
    // Text arrows were mirrored by the right-to-left layout of Arabic.
    for (const auto& [path, left] : {std::pair{"Canvas/Screens/Home/InspectUI/Previous", true},
                                     std::pair{"Canvas/Screens/Home/InspectUI/Next", false}}) {
        const engine::GameObject* button = engine::World::Get().Find(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_EQ(button->GetComponentInChildren<engine::Text>(true), nullptr) << path;
        const engine::GameObject* arrow = button->Find("Arrow");
        ASSERT_NE(arrow, nullptr) << path;
        const auto* image = arrow->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite && image->sprite->texture) << path;
        // Across the middle row a chevron has ink only at its tip.
        const engine::Texture2D& t = *image->sprite->texture;
        const int row = t.height() / 2;
        // -1 stands for no ink found. Pixels are four bytes each with alpha last, and only alpha
        // above 128 counts as ink, so faint edge pixels do not widen the range.
        int first = -1, last = -1;
        for (int x = 0; x < t.width(); ++x)
            if (t.pixels[4 * (static_cast<std::size_t>(row) * t.width() + x) + 3] > 128) {
                if (first < 0) first = x;
                last = x;
            }
        // Without this a fully clear row would leave last at -1, and the left arrow would pass
        // with no ink at all.
        ASSERT_GE(first, 0) << path;
        // The ink furthest from the expected side decides, so all of it must lie in that half. In
        // a picture 64 wide, a left tip covering 10 to 20 passes as 20 < 32, while ink reaching 40
        // fails.
        if (left) {
            EXPECT_LT(last, t.width() / 2) << path;
        } else {
            EXPECT_GT(first, t.width() / 2) << path;
        }
    }
}

}  // namespace
