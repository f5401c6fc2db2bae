// The shipped scene's upgrade screens, whose lists are longer than the screen.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "e2e/ShippedScene.h"
#include "economy/EquipmentManager.h"
#include "platform/gui/ScrollRect.h"
#include "ui/UIManager.h"

namespace {

TEST(UpgradeScreenSceneTest, AnUpgradeScreenOpensScrolledToTheTop) {
    engine::HeadlessHost host;
    e2e::StartPastTheTutorial(host);
    EquipmentManager* rig = EquipmentManager::instance;
    UIManager::instance->SwitchTab(UIManager::BottomTab::Upgrade);
    UIManager::instance->SwitchUpgradeTab(1);
    rig->OpenUpgradeGPU(0);
    host.Step();
    // The upgrade entries sit in the scrolled content, and the ScrollRect is two levels above it.
    auto* scroll = rig->gpuUpgradeScrollParent->parent()->parent()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    host.Step();
    // Proves that the list really left the top; otherwise the checks at the end could pass without
    // any reset.
    ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "the list must be longer than its view";
    rig->CloseUpgradeTabs();
    host.Step();
    rig->OpenUpgradeGPU(1);
    // Checked before any step, so the screen is at the top from its first frame, and again after
    // one, so that the layout pass does not move it.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    host.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

}  // namespace
