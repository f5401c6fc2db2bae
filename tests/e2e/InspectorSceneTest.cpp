// The inspector in the shipped scene, opened from the room with a real tap.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "economy/EquipmentManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"

namespace {

// A missing path fails the test without ending it and gives an empty rect, since the fatal ASSERT
// macros cannot be used in a function that returns a value.
engine::Rect RectAt(const char* path) {
    const engine::GameObject* o = engine::World::Get().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? engine::RectTransform::Of(o)->GetScreenRect() : engine::Rect{};
}

// Strict comparisons let two rects share an edge without overlapping: one from x 0 to 100 and one
// that starts at x 100 do not count.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(InspectorSceneTest, TheCloseButtonCoversNoOtherControlOfTheHomeTab) {
    engine::HeadlessHost host;
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    PersistentDict::SetInt(Babysitter::STEP_KEY, 99, false);
    EquipmentManager* rig = EquipmentManager::instance;
    // Level 1 in the first place fits a card at gpuAnchors[0], the anchor tapped below, and the
    // zeros leave the other five places empty.
    rig->SetGPULevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));
    rig->UpdateAllEquipment();
    host.Step();
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(rig->gpuAnchors[0]->transform.position());
    host.Tap(p.x, p.y);
    // Fatal, because the layout below is only worth measuring while the inspector is open.
    ASSERT_TRUE(rig->IsInspecting());

    const engine::Rect close = RectAt("Canvas/Screens/Home/StopInspect");
    for (const char* other : {"Canvas/Screens/Home/BoostButton", "Canvas/Screens/Home/FreeGoldButton",
                              "Canvas/Screens/Home/InspectUI/Previous", "Canvas/Screens/Home/InspectUI/Next"})
        EXPECT_FALSE(Overlap(close, RectAt(other))) << other;
}

}  // namespace
