#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <cmath>

#include "crafting/CrafterScene.h"
#include "platform/render/Animator.h"

class CrafterStationsTest : public CrafterTest {
protected:
    std::vector<std::string> Arms(int station) const {
        const ArmAnimator* set = crafter->premiumArmAnimators[station];
        return {set->arm1->currentState(), set->arm2->currentState(), set->arm3->currentState(),
                set->arm4->currentState()};
    }
    engine::GameObject* Anchor(int slot) const { return crafter->premiumCraftingAnchors[slot]; }
    static const std::vector<std::string> kIdle;
    static const std::vector<std::string> kWorking;
};

const std::vector<std::string> CrafterStationsTest::kIdle{"Idle", "Idle", "Idle", "Idle"};
const std::vector<std::string> CrafterStationsTest::kWorking{"Arm2", "Arm1", "Arm1", "Arm2"};

TEST_F(CrafterStationsTest, ArmsWorkWhileTheirCraftRunsAndRestOtherwise) {
    EXPECT_TRUE(crafterModel->activeSelf());
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Arms(s), kIdle) << s;
    crafter->AddCraft(Kind::GPU, 0, 100);
    crafter->AddCraft(Kind::Cooler, 0, 100);
    EXPECT_EQ(Arms(0), kWorking);
    EXPECT_EQ(Arms(1), kWorking);
    EXPECT_EQ(Arms(2), kIdle);

    // A finished craft waiting to be collected rests its arms too.
    crafter->GoToCraft(0, false);
    PersistentDict::SetInt("gold", 1000, false);
    crafter->GemRushCraft();
    EXPECT_EQ(Arms(0), kIdle);
    EXPECT_EQ(Arms(1), kWorking);
    crafter->SimulateTimePassedUnlimited(100.0f);
    EXPECT_EQ(Arms(1), kIdle);
}

TEST_F(CrafterStationsTest, TheItemBeingBuiltStandsOnItsStationUntilCollected) {
    SetRig({2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 0, 100);
    ASSERT_EQ(Seated(Anchor(0)).size(), 1u);
    engine::GameObject* holder = Seated(Anchor(0))[0];
    ASSERT_EQ(holder->childCount(), 1);
    engine::GameObject* model = holder->GetChild(0);
    // The new level's item: level 2 is the second catalogue entry.
    EXPECT_EQ(model->GetComponent<Equipment>()->uniqueEquipmentID, "gpu1");
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_FALSE(model->GetComponent<FanScript>()->enabled());
    // Seated by its foot: 2.5 x the foot's scale, the foot at the holder's
    // origin, the holder turned as the foot is.
    const float s = 2.5f * 0.04f;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(model->transform.localScale, glm::vec3(s), 1e-6f)));
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(model->transform.localPosition, glm::vec3(0.0f, 0.8f * s, -0.2f * s), 1e-6f)));
    const glm::quat turned = engine::Transform::EulerToQuat({0.0f, -35.0f, 0.0f});
    EXPECT_NEAR(std::abs(glm::dot(holder->transform.localRotation, turned)), 1.0f, 1e-6f);
    EXPECT_TRUE(Seated(Anchor(1)).empty());

    // It stays while waiting to be collected, and goes with the collection.
    crafter->SimulateTimePassedUnlimited(100.0f);
    host.Step(0.0f);
    ASSERT_EQ(Seated(Anchor(0)).size(), 1u);
    crafter->GoToCraft(0, false);
    crafter->CollectCraft();
    host.Step(0.0f);
    EXPECT_EQ(Anchor(0)->childCount(), 0);
}

TEST_F(CrafterStationsTest, ACollectRightAfterAnotherRebuildInTheSameFrameLeavesNoModel) {
    SetRig({1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 0, 100);
    crafter->AddCraft(Kind::GPU, 1, 100);
    host.Step(0.0f);
    crafter->UpdateCrafting();  // e.g. another craft finishing this frame
    crafter->GoToCraft(0, false);
    crafter->CollectCraft();
    host.Step(0.0f);
    EXPECT_EQ(Anchor(0)->childCount(), 0);
    EXPECT_EQ(Seated(Anchor(1)).size(), 1u);
}

TEST_F(CrafterStationsTest, ASlotWhoseRackHasNoLevelShowsNoModel) {
    crafter->AddCraft(Kind::PowerSupply, 3, 100);  // rack slot 3 holds no supply
    EXPECT_TRUE(Seated(Anchor(0)).empty());
    EXPECT_EQ(Arms(0), kWorking);
}

TEST_F(CrafterStationsTest, TheCrafterIsRebuiltOnceInTheFrameACraftFinishes) {
    SetRig({1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0});
    crafter->AddCraft(Kind::GPU, 0, 10);
    Leave(0, 10.0f, 0.1f);
    probe->counts.clear();
    host.Step(0.01f);  // the model AddCraft seated has its anchor to itself
    host.Step(0.25f);  // finishes
    host.Step(0.25f, 3);
    EXPECT_EQ(probe->counts, (std::vector<int>{1, 2, 1, 1, 1}));

    // Two crafts finishing in one frame rebuild it twice.
    crafter->AddCraft(Kind::GPU, 1, 10);
    crafter->GoToCraft(0, false);
    crafter->CollectCraft();
    crafter->AddCraft(Kind::GPU, 0, 10);
    Leave(0, 10.0f, 0.1f);
    Leave(1, 10.0f, 0.1f);
    host.Step(0.01f);
    probe->counts.clear();
    host.Step(0.25f);
    EXPECT_EQ(probe->counts, (std::vector<int>{3}));
}
