#include <string>

#include "ui/ScreensScene.h"

namespace {

using Tab = UIManager::BottomTab;

class ScreensTest : public ScreensScene {
protected:
    // Loading, crafting buttons, Upgrade, Shop, shop pages 0 and 1, then the
    // Research, GPU, PowerSupply and Cooling sub-tabs: 1 shown, 0 hidden.
    std::string Panels() const {
        std::string out;
        for (auto* o :
             {&ui->loadingScreen, &ui->craftingButtons, &ui->upgradeTabParent, &ui->shopParent, &ui->normalShopTab,
              &ui->prestigeTab, &ui->researchTab, &ui->gpuTab, &ui->powerSupplyTab, &ui->coolingTab})
            out += Shown(*o) ? '1' : '0';
        return out;
    }
};

TEST_F(ScreensTest, TheWarmUpShowsEachScreenOnceAFrameAndUncoversTheHomeTab) {
    Build({1, 0, 0, 0, 0, 0}, 1);  // a GPU owned, so every sub-tab can show; the tutorial awaits the GPU tab
    EXPECT_EQ(Panels(), "1000100000");
    // After frame k (its start runs in frame 1, before the first step).
    const char* const frames[] = {
        "1001011000",  // 1: Crafting, Shop, its second page (the start asked for Research)
        "1001101000",  // 2: the first page
        "1001101000",  // 3: nothing
        "1010101000",  // 4: Upgrade
        "1110101000",  // 5: the crafting buttons
        "1010100100",  // 6: GPU
        "1010100100",  // 7: its upgrade screen
        "1010100010",  // 8: PowerSupply
        "1010100010",  // 9
        "1010100001",  // 10: Cooling
        "1010100001",  // 11
        "1010101000",  // 12: Research
        "1010100100",  // 13: GPU again
        "1000100100",  // 14: Home
        "0000100100",  // 15: uncovered
    };
    for (int k = 0; k < kWarmUpFrames; ++k) {
        host.Step();
        EXPECT_EQ(Panels(), frames[k]) << "frame " << k + 1;
        if (k == 13) {  // home at once, no easing
            EXPECT_EQ(ui->currentCameraPosition, poses->normalPosition);
            EXPECT_EQ(ui->currentCameraPosition, ui->targetCameraPosition);
        }
    }
    EXPECT_EQ(ui->currentTab, Tab::Home);
    EXPECT_FALSE(ui->IsLoading());
    EXPECT_EQ(TutorialStep(), 1) << "a warm-up tab switch moved the tutorial";
    host.Step(1.0f / 60.0f, 5);
    EXPECT_EQ(Panels(), "0000100100");  // the routine is over

    // The player's own tab switch: the Upgrade tab on the GPU sub-tab, and the tutorial moves on.
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Upgrade"));
    EXPECT_EQ(Panels(), "0010100100");
    EXPECT_EQ(TutorialStep(), 2);
}

TEST_F(ScreensTest, NoWarmUpTabSwitchMovesTheTutorial) {
    for (const int step : {3, 6}) {  // the Crafting and Home hooks' steps
        host.Restart();
        Build({1, 0, 0, 0, 0, 0}, step);
        WarmUp();
        EXPECT_EQ(TutorialStep(), step);
        ui->SwitchTab(step == 3 ? Tab::Crafting : Tab::Home);
        EXPECT_EQ(TutorialStep(), step + 1);
    }
}

TEST_F(ScreensTest, WithoutAGPUOnlyTheGPUSubTabShowsAndHomeHasNoEnergyButton) {
    Build();
    WarmUp();
    EXPECT_FALSE(ui->EnergyButton()->activeSelf());
    for (int tab = 0; tab < 4; ++tab) {
        ui->SwitchUpgradeTab(tab);
        EXPECT_TRUE(Shown(ui->gpuTab)) << tab;
        EXPECT_FALSE(Shown(ui->researchTab)) << tab;
    }
    rig->SetGPULevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));
    ui->SwitchUpgradeTab(UIManager::UpgradeTab::Cooling);
    EXPECT_TRUE(Shown(ui->coolingTab));
    ui->SwitchUpgradeTab(7);  // no such sub-tab: none shows
    EXPECT_FALSE(Shown(ui->coolingTab) || Shown(ui->gpuTab) || Shown(ui->researchTab) || Shown(ui->powerSupplyTab));
    ui->SwitchTab(Tab::Home);
    EXPECT_TRUE(ui->EnergyButton()->activeSelf());
}

TEST_F(ScreensTest, TabsCloseTheInspectorColourTheirIconAndSetTheCameraTarget) {
    Build({1, 0, 0, 0, 0, 0});
    WarmUp();
    const engine::Color grey{0.42f, 0.42f, 0.42f, 1.0f}, white{1, 1, 1, 1};
    crafter->GoToCraft(2, false);  // selected from the room on the Home tab: the camera stays
    EXPECT_EQ(ui->targetCameraPosition, poses->normalPosition);

    rig->isInspecting = true;
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Crafting"));
    EXPECT_FALSE(rig->isInspecting);
    EXPECT_EQ(crafter->CurrentCraftingIndex(), -1);  // the tab opens on the overview
    EXPECT_EQ(ui->targetCameraPosition, poses->craftingPosition);
    EXPECT_EQ(ui->craftingImage->color, white);
    EXPECT_EQ(ui->homeImage->color, grey);
    crafter->GoToCraft(1, false);
    EXPECT_EQ(ui->targetCameraPosition, poses->premiumLerpOffsets[1]);

    // Upgrade and Shop keep the last target; the shop's gold offers keep the page.
    ui->SwitchShopTab(1);
    ui->GoToShopGoldSection();
    EXPECT_EQ(ui->currentTab, Tab::Shop);
    EXPECT_TRUE(Shown(ui->prestigeTab));
    EXPECT_NEAR(ui->shopScrollRect->verticalNormalizedPosition(), 0.62f, 1e-4f);
    EXPECT_EQ(ui->targetCameraPosition, poses->premiumLerpOffsets[1]);

    // The camera eases: a fifth of the way in a frame of 0.04 s, then on toward home.
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Home"));
    const glm::vec3 from = ui->currentCameraPosition;
    host.Step(0.04f);
    const glm::vec3 expected = from + (poses->normalPosition - from) * 0.2f;
    EXPECT_NEAR(glm::distance(ui->currentCameraPosition, expected), 0.0f, 1e-4f);
    EXPECT_EQ(cameraAnchor->transform.position(), ui->currentCameraPosition);
    host.Step(0.5f);  // a long frame closes the gap at once
    EXPECT_NEAR(glm::distance(ui->currentCameraPosition, poses->normalPosition), 0.0f, 1e-4f);
}

TEST_F(ScreensTest, DotsFollowTheGameState) {
    Build({1, 0, 0, 0, 0, 0});
    WarmUp();
    wallet->money = engine::BigInt(0);
    host.Step();
    EXPECT_FALSE(ui->gpuGreenDot->activeSelf());
    wallet->money = engine::BigInt(1000000);
    host.Step();
    EXPECT_TRUE(ui->gpuGreen);
    EXPECT_TRUE(ui->gpuGreenDot->activeSelf());
    crafter->AddCraft(CraftingManager::CraftingEquipment::GPU, 1, 10);
    host.Step();
    EXPECT_FALSE(ui->craftingRedDot->activeSelf());
    host.Run(10.5f, 0.25f);
    EXPECT_TRUE(ui->craftingRedDot->activeSelf());
    EXPECT_TRUE(ui->craftingRed);
    EXPECT_EQ(ui->upgradeRedDot->activeSelf(), ui->powerRed || ui->coolingRed);
    crafter->GoToCraft(0, true);
    crafter->CollectCraft();
    host.Step();
    EXPECT_FALSE(ui->craftingRedDot->activeSelf());
}

}  // namespace
