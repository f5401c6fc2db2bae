#include <gtest/gtest.h>

#include <cmath>

#include "economy/ViewsFixture.h"
#include "platform/Input.h"
#include "store/PersistentDict.h"
#include "ui/BackgroundButton.h"
#include "ui/GuiScene.h"

class InspectorTest : public ViewsTest {
protected:
    // The model on the turntable: child 0 of the holder.
    GameObject* Shown() const {
        GameObject* holder = turntable->GetChild(0);
        return holder ? holder->GetChild(0) : nullptr;
    }
    void ExpectFreshTurn() const {
        EXPECT_FLOAT_EQ(rig->inspectingScale, 1.0f);
        EXPECT_EQ(turntable->transform.localScale, glm::vec3(1.0f));
        const glm::vec3 euler = turntable->transform.localEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
        EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    }
};

TEST_F(InspectorTest, RackTapOpensOnTheFirstWorkingItemAndBlursTheRoom) {
    SetRig({2, 0, 1, 3, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 0, 100);  // skipped while it is built
    rig->UpdateAllEquipment();
    ui->SwitchTab(UIManager::BottomTab::Home);  // with a card owned the energy button shows
    host.Step();
    ASSERT_TRUE(energyButton->activeSelf());
    TapRoom(racks[0]);
    ASSERT_TRUE(rig->IsInspecting());
    EXPECT_EQ(rig->currentInspectingEquipmentType, 0);
    EXPECT_EQ(rig->GetPossibleRackIndices(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(controls.inspectUI->activeSelf());
    EXPECT_TRUE(controls.stopInspectButton->activeSelf());
    EXPECT_FALSE(energyButton->activeSelf());

    // Slot 2's Card A, scaled to the turntable and centred on its middle.
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(ModelID(Shown()), "gpu0");
    EXPECT_TRUE(Shown()->activeSelf());
    EXPECT_EQ(Shown()->transform.localScale, glm::vec3(0.12f));
    EXPECT_EQ(Shown()->transform.localPosition, -0.12f * glm::vec3(0.0f, 2.0f, 1.0f));
    EXPECT_EQ(turntable->GetChild(0)->transform.localPosition, glm::vec3(0.0f));
    ExpectFreshTurn();

    // Another tap while open changes nothing.
    TapRoom(racks[1]);
    EXPECT_EQ(rig->currentInspectingEquipmentType, 0);

    host.Run(3.0f);
    EXPECT_NEAR(volume->depthOfField.focalLength, 42.0f, 0.01f);
    EXPECT_NEAR(Model(rig->gpuAnchors, 2)->transform.localPosition.z, -1.0f, 1e-3f);
    EXPECT_EQ(Model(rig->gpuAnchors, 3)->transform.localPosition, glm::vec3(0.0f));
}

TEST_F(InspectorTest, ArrowsWrapRoundAndResetZoomAndTurn) {
    SetRig({1, 2, 3, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    rig->UpdateAllEquipment();
    TapRoom(racks[0]);
    ASSERT_TRUE(rig->IsInspecting());

    // Turns are capped per event at 40 degrees; zoom stays within 0.5 and 5.
    rig->RotateInspector(500.0f, 0.0f, 1000.0f);
    EXPECT_NEAR(rig->inspectingScale, 1.0f + 200.0f * 0.0042f, 1e-5f);
    EXPECT_NEAR(turntable->transform.localEulerAngles().y, 50.0f, 1e-3f);
    for (int i = 0; i < 10; ++i) rig->RotateInspector(0.0f, 0.0f, 300.0f);
    EXPECT_FLOAT_EQ(rig->inspectingScale, 5.0f);
    EXPECT_EQ(turntable->transform.localScale, glm::vec3(5.0f));
    for (int i = 0; i < 10; ++i) rig->RotateInspector(0.0f, 0.0f, -300.0f);
    EXPECT_FLOAT_EQ(rig->inspectingScale, 0.5f);
    rig->RotateInspector(0.0f, -100.0f, 0.0f);  // tilts the holder about its z axis
    EXPECT_NEAR(turntable->GetChild(0)->transform.localEulerAngles().z, 340.0f, 1e-3f);  // -20 degrees

    // The previous arrow on the first item shows the third, the next one the first again.
    ButtonAt(controls.inspectUI, "0")->onClick.Invoke();
    EXPECT_EQ(rig->inspectingItemIndex, 2);
    host.Step();
    EXPECT_EQ(ModelID(Shown()), "gpu2");
    ASSERT_EQ(turntable->childCount(), 1);
    ExpectFreshTurn();
    EXPECT_EQ(turntable->GetChild(0)->transform.localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ButtonAt(controls.inspectUI, "1")->onClick.Invoke();
    EXPECT_EQ(rig->inspectingItemIndex, 0);
    rig->ChangeInspectingItemIndex(true);
    // Card B has no centre mark: it stands on its foot.
    EXPECT_EQ(ModelID(Shown()), "gpu1");
    EXPECT_EQ(Shown()->transform.localPosition, -0.12f * glm::vec3(0.0f, -1.0f, 0.0f));

    // The list shrinks under the inspector: the next frame falls back to the
    // first item's rack model while the turntable keeps what it shows.
    crafter->AddCraft(Kind::GPU, 2, 100);
    crafter->AddCraft(Kind::GPU, 1, 100);
    rig->UpdateAllEquipment();
    host.Run(3.0f);
    EXPECT_EQ(rig->inspectingItemIndex, 0);
    EXPECT_EQ(ModelID(Shown()), "gpu1");
    EXPECT_NEAR(Model(rig->gpuAnchors, 0)->transform.localPosition.z, -1.0f, 1e-3f);
}

TEST_F(InspectorTest, EmptyRacksOpenNothingStationsSelectCraftsBatteriesAlwaysOpen) {
    host.Step();
    TapRoom(racks[0]);  // no card at all
    EXPECT_FALSE(rig->IsInspecting());
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 0, 100);  // the only card is being built
    TapRoom(racks[0]);
    EXPECT_FALSE(rig->IsInspecting());
    EXPECT_EQ(crafter->CurrentCraftingIndex(), -1);
    rig->RotateInspector(100.0f, 0.0f, 100.0f);  // closed: nothing turns
    EXPECT_FLOAT_EQ(rig->inspectingScale, 1.0f);

    TapRoom(station);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 2);
    EXPECT_FALSE(rig->IsInspecting());

    PersistentDict::SetInt("extra_batteries", 2, false);
    TapRoom(racks[3]);
    ASSERT_TRUE(rig->IsInspecting());
    EXPECT_EQ(rig->GetPossibleRackIndices(), (std::vector<int>{0, 1, 2}));
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(ModelID(Shown()), "battery");
        rig->ChangeInspectingItemIndex(true);
    }
    EXPECT_EQ(rig->inspectingItemIndex, 0);
    rig->ChangeInspectingItemIndex(false);
    host.Run(3.0f);
    EXPECT_NEAR(Model(rig->batteryAnchors, 2)->transform.localPosition.z, -1.0f, 1e-3f);
    EXPECT_EQ(Model(rig->batteryAnchors, 0)->transform.localPosition, glm::vec3(0.0f));
}

TEST_F(InspectorTest, TabSwitchClosesItAndTheBlurAndRackEaseBack) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    rig->UpdateAllEquipment();
    TapRoom(racks[0]);
    host.Run(1.0f);
    const float blur = volume->depthOfField.focalLength;
    EXPECT_GT(blur, 40.0f);

    ui->SwitchTab(UIManager::BottomTab::Home);
    EXPECT_FALSE(rig->IsInspecting());
    EXPECT_FALSE(controls.inspectUI->activeSelf());
    EXPECT_FALSE(controls.stopInspectButton->activeSelf());
    EXPECT_TRUE(energyButton->activeSelf());  // a card is owned
    host.Step();
    EXPECT_EQ(turntable->childCount(), 0);
    EXPECT_LT(volume->depthOfField.focalLength, blur);
    EXPECT_LT(Model(rig->gpuAnchors, 0)->transform.localPosition.z, 0.0f);  // still on its way back
    host.Run(3.0f);
    EXPECT_NEAR(volume->depthOfField.focalLength, 0.0f, 0.01f);
    EXPECT_NEAR(Model(rig->gpuAnchors, 0)->transform.localPosition.z, 0.0f, 1e-3f);

    // The stop button ends it the same way.
    TapRoom(racks[0]);
    ASSERT_TRUE(rig->IsInspecting());
    controls.stopInspectButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(rig->IsInspecting());
    EXPECT_TRUE(energyButton->activeSelf());
}

// A mouse cannot pinch: its wheel zooms the item the way a pinch on the room
// does, one notch a fixed step, within the pinch's per-frame cap and the zoom's
// limits, and turns nothing.
TEST_F(InspectorTest, TheMouseWheelZoomsAsAPinchOnTheRoom) {
    SetRig({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    rig->UpdateAllEquipment();
    gui_scene::Element("Control", gui_scene::Canvas(), 0.0f, 0.0f, 300.0f, 200.0f);
    GameObject::Create("RoomInput")->AddComponent<BackgroundButton>();  // hands the wheel on
    const glm::vec2 onControl{150.0f, 100.0f}, onRoom{600.0f, 900.0f};
    host.Step();
    host.Wheel(3.0f, onRoom.x, onRoom.y);  // closed: nothing to zoom
    host.Step();
    EXPECT_FLOAT_EQ(rig->inspectingScale, 1.0f);

    TapRoom(racks[0]);
    ASSERT_TRUE(rig->IsInspecting());
    const float notch = engine::Input::kPinchPerWheelNotch * 0.0042f;
    const struct {
        const char* what;
        float notches;
        glm::vec2 at;
        float scale;  // after it, from where the row before left it
    } cases[] = {
        {"a notch away zooms in", 1.0f, onRoom, 1.0f + notch},
        {"two back zoom out", -2.0f, onRoom, 1.0f - notch},
        {"a smooth half notch", 0.5f, onRoom, 1.0f - 0.5f * notch},
        {"over a control nothing", 4.0f, onControl, 1.0f - 0.5f * notch},
        {"ten in a frame stop at a pinch's 200 pixels", 10.0f, onRoom, 1.0f - 0.5f * notch + 200.0f * 0.0042f},
        {"far in stops at 5", 200.0f, onRoom, 5.0f},
        {"far out stops at 0.5", -400.0f, onRoom, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Many notches come as one per frame, as a wheel turns.
        const int frames = std::abs(c.notches) > 10.0f ? static_cast<int>(std::abs(c.notches)) : 1;
        for (int f = 0; f < frames; ++f) {
            host.Wheel(c.notches / static_cast<float>(frames), c.at.x, c.at.y);
            host.Step();
        }
        EXPECT_NEAR(rig->inspectingScale, c.scale, 1e-5f);
        EXPECT_NEAR(turntable->transform.localScale.x, c.scale, 1e-5f);
        EXPECT_NEAR(turntable->transform.localEulerAngles().y, 90.0f, 1e-3f);
    }
}
