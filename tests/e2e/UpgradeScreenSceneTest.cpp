// The shipped scene's upgrade screens, whose lists are longer than the screen.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "economy/EquipmentManager.h"
#include "platform/gui/ScrollRect.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/UIManager.h"

namespace {

TEST(UpgradeScreenSceneTest, AnUpgradeScreenOpensScrolledToTheTop) {
    engine::HeadlessHost host;
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    PersistentDict::SetInt(Babysitter::STEP_KEY, 99, false);
    EquipmentManager* rig = EquipmentManager::instance;
    UIManager::instance->SwitchTab(UIManager::BottomTab::Upgrade);
    UIManager::instance->SwitchUpgradeTab(1);
    rig->OpenUpgradeGPU(0);
    host.Step();
    auto* scroll = rig->gpuUpgradeScrollParent->parent()->parent()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    host.Step();
    ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "the list must be longer than its view";
    rig->CloseUpgradeTabs();
    host.Step();
    rig->OpenUpgradeGPU(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    host.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

}  // namespace
