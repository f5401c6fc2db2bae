// What the room views show on every portrait screen shape, from 9:16 to 9:21:
// the bonus lights in sight and in reach, every rack slot in sight and in
// reach, the multiplier clear of the racks and the crafter's controls, the
// crafter's stations whole, and the controls of the tabs whole and tappable
// between the top bar and the bottom bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "crafting/CraftingManager.h"
#include "crafting/CraftingRack.h"
#include "economy/EquipmentManager.h"
#include "economy/InspectionRack.h"
#include "economy/MoneyManager.h"
#include "platform/Screen.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Physics.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"
#include "ui/BackgroundButton.h"
#include "ui/UIManager.h"
#include "ui/WarningLight.h"

namespace {

// The parameter is the screen height in pixels at a fixed width of 1080. Each test gets its own
// host and a freshly loaded scene, so money, levels and open tabs do not carry over from one test
// or shape to the next.
class PortraitShapesTest : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<engine::HeadlessHost> host;
    int width = 1080, height = 0;

    // The order matters: the host has to exist before the screen is sized, and the size has to be
    // set before the scene loads, so the layout and the camera start out with the shape under
    // test. The thirty steps then give the scene half a second to settle.
    void SetUp() override {
        height = GetParam();
        host = std::make_unique<engine::HeadlessHost>();
        engine::Screen::SetSize(width, height);
        host->Load(BuildGameScene);
        host->Step(1.0f / 60.0f, 30);
        PersistentDict::SetInt("tutorial_step", 8, false);
        // A card earning, so the Home tab shows the energy button.
        EquipmentManager* rig = EquipmentManager::instance;
        (*rig->GPULevels())[0] = 1;
        // Writing a level into the list does not by itself refit the room; this call brings the
        // racks in line with it.
        rig->UpdateAllEquipment();
    }
    std::string Shape() const { return std::to_string(width) + "x" + std::to_string(height); }

    // Returns only after two simulated seconds. Anything projected through the camera must be
    // measured after this, or it would be taken from a pose halfway through the glide.
    void OpenTab(UIManager::BottomTab tab) {
        UIManager::instance->SwitchTab(tab);
        host->Run(2.0f);  // the camera glides to the tab's pose
    }
    // Projects a world point to pixels. The depth check matters because a point behind the camera
    // also projects to some x and y, which could look like a valid place on the screen.
    glm::vec2 OnScreen(const glm::vec3& world) const {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        EXPECT_GT(s.z, 0.0f);
        return {s.x, s.y};
    }
    static engine::Rect RectOf(const engine::GameObject* o) { return engine::RectTransform::Of(o)->GetScreenRect(); }
    // Touching edges do not count as an overlap, so a control may sit flush against its neighbour.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }

    // The drawn GUI elements at a screen point, leaving out the full-screen
    // layers that only dim or catch touches.
    static std::vector<std::string> DrawnAt(glm::vec2 p) {
        // Goes by what is painted rather than by what takes touches, so it also finds a label or
        // picture that a GUI raycast would let through. The names are returned for use in the
        // failure messages.
        std::vector<std::string> found;
        for (engine::Graphic* g : engine::ActiveComponentsInScene<engine::Graphic>()) {
            // Elements at 2 percent opacity or less count as invisible and cannot hide anything.
            if (!g->enabled() || g->drawnColor().a <= 0.02f) continue;
            const engine::Rect r = RectOf(g->gameObject());
            if (!r.Contains(p.x, p.y)) continue;
            // Both sides must span the screen for an element to be left out: on 1080x1920 a
            // 1080x1920 dimmer is skipped, but a bar of 1080x200 still counts.
            if (r.width >= engine::Screen::width() && r.height >= engine::Screen::height()) continue;
            found.push_back(g->gameObject()->name);
        }
        return found;
    }
};

// Puts a light at the four corners of the square around each anchor, checks that nothing hides it,
// and then collects it with a tap at its projected position. If the corners are in sight, the
// places between them are inside the same margins.
TEST_P(PortraitShapesTest, EveryBonusLightPlaceIsInSightUncoveredAndCollectedByATap) {
    OpenTab(UIManager::BottomTab::Home);
    ASSERT_TRUE(UIManager::instance->EnergyButton()->activeInHierarchy());
    auto inputs = engine::ActiveComponentsInScene<BackgroundButton>();
    // There must be exactly one, since its anchors, prefab and timer drive the whole test.
    ASSERT_EQ(inputs.size(), 1u);
    BackgroundButton* input = inputs[0];
    input->warningTimer = 1000.0f;  // only the lights placed here
    // 4 percent of the width, 43.2 pixels at 1080, kept free on all four sides so a light is not
    // cut off by the edge or hard to reach.
    const float margin = 0.04f * static_cast<float>(width);
    // Offsets run from -1 to 0 on both axes, so the anchor is the upper right corner of its square
    // and not its centre.
    for (std::size_t a = 0; a < input->warningLightAnchors.size(); ++a)
        for (float x : {-1.0f, 0.0f})
            for (float y : {-1.0f, 0.0f}) {
                const std::string where = Shape() + " place " + std::to_string(a) + " offset (" +
                                          std::to_string(static_cast<int>(x)) + ", " +
                                          std::to_string(static_cast<int>(y)) + ")";
                // As the countdown places a light.
                engine::GameObject* light =
                    engine::Instantiate(input->warningLightPrefab.Get(), input->warningLightAnchors[a].Get());
                light->SetActive(true);
                light->transform.localPosition = {x, y, 0.0f};
                host->Step();
                const glm::vec2 p = OnScreen(light->transform.position());
                EXPECT_TRUE(p.x > margin && p.x < width - margin && p.y > margin && p.y < height - margin)
                    << where << " shows at " << p.x << ", " << p.y;
                // A tap reaches the room if the GUI has nothing at this point or only the
                // background, which passes it on. The message may read hit->name because it is
                // built only on failure, when hit is not null.
                engine::GameObject* hit = engine::EventSystem::current->Raycast(p);
                EXPECT_TRUE(hit == nullptr || hit == engine::EventSystem::current->background.Get())
                    << where << " is under " << hit->name;
                // The same holds for drawn.front(): it is evaluated only when the list has an
                // entry.
                const auto drawn = DrawnAt(p);
                EXPECT_TRUE(drawn.empty()) << where << " is behind " << drawn.front();

                // Both balances are read before the tap because a light may pay in either one; a
                // rise in one of them is enough.
                const int gold = PersistentDict::GetInt("gold");
                const engine::BigInt money = MoneyManager::instance->GetMoney();
                host->Tap(p.x, p.y);
                EXPECT_TRUE(PersistentDict::GetInt("gold") > gold || MoneyManager::instance->GetMoney() > money)
                    << where << " paid nothing";
                // A collected light has its collider switched off, so it cannot be tapped for a
                // second reward while it fades.
                EXPECT_FALSE(light->GetComponent<engine::BoxCollider>()->enabled()) << where << " is still lit";
                host->Run(2.5f);  // gone before the next
            }
}

// Checks the corners of each station's collider footprint at two heights, its base and its top,
// against the free band between the slot buttons and the top bar.
TEST_P(PortraitShapesTest, EveryCrafterStationShowsWholeInTheCraftingView) {
    OpenTab(UIManager::BottomTab::Crafting);
    // Between the top bar and the slot buttons.
    const float top = RectOf(engine::World::Get().Find("Canvas/Screens/TopSafeArea/TopBar")).y;
    // Ends up as the top edge of the highest slot button, so the stations must clear all of them
    // even if they are not in one row.
    float bottom = 0.0f;
    for (const auto& button : CraftingManager::instance->craftingButtons)
        bottom = std::max(bottom, RectOf(button->gameObject()).yMax());
    for (CraftingRack* station : engine::ActiveComponentsInScene<CraftingRack>()) {
        const auto* box = station->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The plate on top of the column (the station's origin) and the arms
        // and model above it, up to the top of its collider.
        for (float cx : {-0.5f, 0.5f})
            for (float cz : {-0.5f, 0.5f})
                for (float cy : {0.0f, box->center.y + box->size.y * 0.5f}) {
                    // The height is measured from the station's origin, not from the collider's
                    // centre: a box with centre y 1 and height 2 has its top at 1 + 2 * 0.5 = 2.
                    const glm::vec3 local(box->size.x * cx, cy, box->size.z * cz);
                    const glm::vec2 p = OnScreen(station->transform().TransformPoint(local));
                    EXPECT_TRUE(p.x >= 0.0f && p.x <= width && p.y >= bottom && p.y <= top)
                        << Shape() << " station " << station->craftingIndex << " reaches " << p.x << ", " << p.y;
                }
    }
}

// Gathers the screen boxes of everything the player needs on each of the two tabs and requires the
// multiplier's rect to miss them all.
TEST_P(PortraitShapesTest, TheMultiplierCoversNoRackStationOrControl) {
    UIManager* ui = UIManager::instance;
    // Where the room's tappable things show: the racks on Home, the stations
    // on the Crafting tab, each as the screen box of its collider.
    auto boxesOf = [&](auto components) {
        // Under perspective any of the eight corners of a collider can be the outermost one on
        // screen, so all are projected and the box is grown around them.
        std::vector<engine::Rect> boxes;
        for (auto* c : components) {
            const auto* box = c->template GetComponent<engine::BoxCollider>();
            if (!box) continue;
            // The bounds start inside out, so the first projected corner replaces both of them.
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (float cx : {-0.5f, 0.5f})
                for (float cy : {-0.5f, 0.5f})
                    for (float cz : {-0.5f, 0.5f}) {
                        // Centre plus or minus half the size: a box with centre 0 and size 2 has
                        // its corners at -1 and 1 on that axis.
                        const glm::vec3 local = box->center + box->size * glm::vec3(cx, cy, cz);
                        const glm::vec2 p = OnScreen(c->transform().TransformPoint(local));
                        lo = glm::min(lo, p);
                        hi = glm::max(hi, p);
                    }
            boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        }
        return boxes;
    };
    CraftingManager* crafter = CraftingManager::instance;
    for (auto tab : {UIManager::BottomTab::Home, UIManager::BottomTab::Crafting}) {
        OpenTab(tab);
        // Written before each of the two steps, so that whatever the first step does to the value,
        // the second starts from 2 again and the label is up when it is measured.
        ui->currentEnergyMultiplier = 2.0f;
        host->Step();
        ui->currentEnergyMultiplier = 2.0f;
        host->Step();
        ASSERT_TRUE(ui->energyMultiplierObject->activeInHierarchy()) << Shape();
        const engine::Rect label = RectOf(ui->energyMultiplierObject.Get());
        const bool home = tab == UIManager::BottomTab::Home;
        std::vector<engine::Rect> covered = home ? boxesOf(engine::ActiveComponentsInScene<InspectionRack>())
                                                 : boxesOf(engine::ActiveComponentsInScene<CraftingRack>());
        // An empty list would mean that no racks or stations were found and the comparison had
        // proved little.
        ASSERT_FALSE(covered.empty());
        if (home) {
            covered.push_back(RectOf(ui->EnergyButton()));
            // The squares in which bonus lights come up.
            for (const auto& place : engine::ActiveComponentsInScene<BackgroundButton>().at(0)->warningLightAnchors) {
                // The anchor itself is the upper right corner and the local point (-1, -1) the
                // lower left, the same range of offsets in which the bonus light test places its
                // lights.
                const glm::vec2 hi = OnScreen(place->transform.position());
                const glm::vec2 lo = OnScreen(place->transform.TransformPoint({-1.0f, -1.0f, 0.0f}));
                covered.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            }
        }
        // These buttons belong to the Crafting tab, so on Home they are left out; a null one is
        // skipped.
        for (auto* control : {crafter->collectCraftButton.Get(), crafter->findCraftButton.Get()})
            if (!home && control) covered.push_back(RectOf(control));
        for (const auto& button : crafter->craftingButtons)
            if (!home) covered.push_back(RectOf(button->gameObject()));
        covered.push_back(RectOf(engine::World::Get().Find("Canvas/Screens/TopSafeArea/TopBar")));
        // The index in the message follows the order of gathering: racks or stations first, then
        // the tab's own controls, and the top bar last.
        for (std::size_t i = 0; i < covered.size(); ++i)
            EXPECT_FALSE(Overlap(label, covered[i]))
                << Shape() << (home ? " Home" : " Crafting") << ": the multiplier covers thing " << i << " at "
                << covered[i].x << ", " << covered[i].y;
    }
}

// Works in two passes. The first fills all slots with each catalogue entry in turn and checks that
// the models are visible and that a ray at their centre meets the right rack. The second fits one
// slot at a time and makes a real tap.
TEST_P(PortraitShapesTest, EveryRackSlotShowsClearOfTheControlsAndOpensItsItemOnATap) {
    UIManager* ui = UIManager::instance;
    // The free gold offer is up: with its caption it reaches furthest into the room.
    PersistentDict::SetFloat(UIManager::GOLD_TIMER_KEY, 0.0f, false);
    // The offer's timer is set to zero before this, so the two seconds spent here let its button
    // come up before its rect is taken.
    OpenTab(UIManager::BottomTab::Home);
    ASSERT_TRUE(ui->EnergyButton()->activeInHierarchy());
    ASSERT_TRUE(ui->freeGoldButton->activeInHierarchy());
    engine::ActiveComponentsInScene<BackgroundButton>().at(0)->warningTimer = 1000.0f;  // no bonus light
    const auto at = [](const char* path) {
        const engine::GameObject* o = engine::World::Get().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? RectOf(o) : engine::Rect{};
    };
    // Taken once and reused for every entry and slot, so the controls must already be in their
    // final places here.
    const struct {
        const char* what;
        engine::Rect rect;
    } controls[] = {
        {"the energy button", RectOf(ui->EnergyButton())},
        {"the energy bar", RectOf(ui->EnergyButton()->Find("Battery"))},
        {"the top bar", at("Canvas/Screens/TopSafeArea/TopBar")},
        {"the bottom tabs", ui->bottomBar->GetScreenRect()},
        {"the settings button", at("Canvas/Screens/Home/TopSafeArea/SettingsButton")},
        {"the boost button", at("Canvas/Screens/Home/BoostButton")},
        {"the free gold button", RectOf(ui->freeGoldButton.Get())},
        {"the free gold caption", at("Canvas/Screens/Home/FreeGoldButton/Shade")},
    };
    // The screen box of the model in a slot, from the bounds of its meshes.
    auto boxOf = [&](const engine::GameObject* model) {
        // Measures the visible meshes rather than the rack's collider, because the question is
        // whether the player sees the item. Hidden meshes are skipped so they cannot enlarge the
        // box.
        std::vector<engine::MeshRenderer*> meshes;
        model->GetComponentsInChildren<engine::MeshRenderer>(meshes);
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const engine::MeshRenderer* m : meshes) {
            if (!m->IsVisible()) continue;
            // The bounds are in the mesh's own space. All eight corners go through the full
            // transform, since after a rotation the minimum corner need not be the lowest or
            // leftmost on screen.
            const glm::vec3 a = m->mesh->BoundsMin(), b = m->mesh->BoundsMax();
            const glm::mat4 toWorld = m->transform().LocalToWorld();
            for (float cx : {a.x, b.x})
                for (float cy : {a.y, b.y})
                    for (float cz : {a.z, b.z}) {
                        const glm::vec2 p = OnScreen(glm::vec3(toWorld * glm::vec4(cx, cy, cz, 1.0f)));
                        lo = glm::min(lo, p);
                        hi = glm::max(hi, p);
                    }
        }
        return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    };

    EquipmentManager* rig = EquipmentManager::instance;
    const auto& catalogue = *rig->equipmentCatalog;
    using Kind = CraftingManager::CraftingEquipment;
    // Ties each kind to its catalogue size and its slot anchors, so one loop can serve all three.
    // The anchors are references to the manager's own lists, not copies.
    const struct {
        Kind kind;
        const char* name;
        int entries;
        const std::vector<engine::Ref<engine::GameObject>>& anchors;
    } kinds[] = {
        {Kind::GPU, "card", static_cast<int>(catalogue.gpuTypes.size()), rig->gpuAnchors},
        {Kind::PowerSupply, "supply", static_cast<int>(catalogue.powerSupplyTypes.size()), rig->powerSupplyAnchors},
        {Kind::Cooler, "cooler", static_cast<int>(catalogue.coolingTypes.size()), rig->coolingAnchors},
    };
    // Only stores the new levels; UpdateAllEquipment must follow before the models in the slots
    // match them.
    auto fill = [&](Kind kind, std::vector<int> levels) {
        auto list = std::make_shared<std::vector<int>>(std::move(levels));
        if (kind == Kind::GPU) rig->SetGPULevels(list);
        if (kind == Kind::PowerSupply) rig->SetPowerSupplyLevels(list);
        if (kind == Kind::Cooler) rig->SetCoolingLevels(list);
    };

    // Every model of the catalogue in all 18 slots at once, as a player who
    // bought everything has them.
    const int most = std::max({kinds[0].entries, kinds[1].entries, kinds[2].entries});
    for (int entry = 0; entry < most; ++entry) {
        // Level 0 is an empty slot and level n shows entry n - 1, hence the + 1. A kind with fewer
        // entries stays at its last one: with 4 entries, entry 6 gives min(6, 3) + 1 = 4.
        for (const auto& k : kinds) fill(k.kind, std::vector<int>(6, std::min(entry, k.entries - 1) + 1));
        rig->UpdateAllEquipment();
        host->Step();
        for (const auto& k : kinds)
            for (std::size_t slot = 0; slot < k.anchors.size(); ++slot) {
                const std::string what = Shape() + " " + k.name + " " + std::to_string(slot + 1) + " (entry " +
                                         std::to_string(std::min(entry, k.entries - 1)) + ")";
                const engine::GameObject* anchor = k.anchors[slot].Get();
                // Fatal, because GetChild(0) below needs a model to be there.
                ASSERT_TRUE(anchor->activeInHierarchy() && anchor->childCount() > 0) << what;
                const engine::Rect box = boxOf(anchor->GetChild(0));
                EXPECT_TRUE(box.x >= 0.0f && box.xMax() <= width && box.y >= 0.0f && box.yMax() <= height)
                    << what << " leaves the screen: " << box.x << ".." << box.xMax() << " x " << box.y << ".."
                    << box.yMax();
                for (const auto& c : controls) EXPECT_FALSE(Overlap(box, c.rect)) << what << " is under " << c.what;
                const glm::vec2 centre(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
                engine::GameObject* hit = engine::EventSystem::current->Raycast(centre);
                EXPECT_TRUE(hit == nullptr || hit == engine::EventSystem::current->background.Get())
                    << what << " is under " << hit->name;
                const auto drawn = DrawnAt(centre);
                EXPECT_TRUE(drawn.empty()) << what << " is behind " << drawn.front();
                // The GUI is clear at this point, so the ray shows what the tap would meet in the
                // room. The rack has to be of the slot's own kind: a neighbouring rack in front
                // would take the tap instead.
                const auto ray = engine::Physics::RaycastFromScreen(centre);
                const auto* rack = ray ? ray->gameObject()->GetComponent<InspectionRack>() : nullptr;
                EXPECT_TRUE(rack && rack->equipmentType == static_cast<int>(k.kind))
                    << what << ": a tap at its centre reaches " << (ray ? ray->gameObject()->name : "nothing");
            }
    }

    // With only that slot of its kind installed, a tap on it opens the
    // inspector on it.
    for (const auto& k : kinds)
        for (std::size_t slot = 0; slot < k.anchors.size(); ++slot) {
            const std::string what = Shape() + " " + k.name + " " + std::to_string(slot + 1);
            // Cards in every slot keep the energy button up; the other kinds stand empty.
            for (const auto& other : kinds) fill(other.kind, std::vector<int>(6, other.kind == Kind::GPU ? 1 : 0));
            std::vector<int> only(6, 0);
            // The highest level, so the slot holds the last entry of its catalogue. For cards this
            // list replaces the full row set just before, which leaves a single card.
            only[slot] = k.entries;
            fill(k.kind, only);
            rig->UpdateAllEquipment();
            // The previous round ended in the inspector with the camera moved, so the tab is
            // opened again and given its two seconds before the model is measured.
            OpenTab(UIManager::BottomTab::Home);
            const engine::Rect box = boxOf(k.anchors[slot]->GetChild(0));
            host->Tap(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
            ASSERT_TRUE(rig->IsInspecting()) << what << " did not take the tap";
            EXPECT_EQ(rig->currentInspectingEquipmentType, static_cast<int>(k.kind)) << what;
            // inspectingItemIndex counts within the list of possible racks, not within the slots:
            // if that list is {4}, index 0 stands for slot 4. The lookup turns it back into a slot
            // number.
            EXPECT_EQ(rig->GetPossibleRackIndices().at(static_cast<std::size_t>(rig->inspectingItemIndex)),
                      static_cast<int>(slot))
                << what;
        }
}

// Whole on screen, clear of the bars, and the topmost thing at its centre.
void ExpectTappableBetweenTheBars(const engine::GameObject* control, const std::string& what) {
    const engine::Rect r = engine::RectTransform::Of(control)->GetScreenRect();
    const engine::Rect bottomBar = UIManager::instance->bottomBar->GetScreenRect();
    const engine::Rect topBar =
        engine::RectTransform::Of(engine::World::Get().Find("Canvas/Screens/TopSafeArea/TopBar"))->GetScreenRect();
    // Screen y grows upwards, so the control's lower edge is compared with the top of the bottom
    // bar and its upper edge with the bottom of the top bar. Touching a bar is allowed.
    EXPECT_GE(r.y, bottomBar.yMax()) << what << " reaches down to " << r.y << ", the bar's top is at "
                                     << bottomBar.yMax();
    EXPECT_LE(r.yMax(), topBar.y) << what << " reaches up to " << r.yMax() << ", the top bar starts at " << topBar.y;
    EXPECT_TRUE(r.x >= 0.0f && r.xMax() <= static_cast<float>(engine::Screen::width())) << what;
}

TEST_P(PortraitShapesTest, EveryCraftingSlotButtonIsWholeAboveTheBottomBarAndTakesATap) {
    OpenTab(UIManager::BottomTab::Crafting);
    CraftingManager* crafter = CraftingManager::instance;
    ASSERT_EQ(crafter->craftingButtons.size(), static_cast<std::size_t>(CraftingManager::CRAFTING_SLOTS));
    // Runs from the last slot to the first, so slot 0 is tapped while another slot is selected.
    // Starting at 0 could pass without the tap doing anything if that slot were already current.
    for (int i = CraftingManager::CRAFTING_SLOTS - 1; i >= 0; --i) {
        const engine::GameObject* button = crafter->craftingButtons[static_cast<std::size_t>(i)]->gameObject();
        const std::string what = Shape() + " slot button " + std::to_string(i);
        ExpectTappableBetweenTheBars(button, what);
        const engine::Rect r = RectOf(button);
        host->Tap(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        EXPECT_EQ(crafter->CurrentCraftingIndex(), i) << what << " did not take the tap";
    }
}

TEST_P(PortraitShapesTest, EveryUpgradeScreenShowsItsListAndCloseButtonBetweenTheBars) {
    OpenTab(UIManager::BottomTab::Upgrade);
    EquipmentManager* rig = EquipmentManager::instance;
    // Pairs the method that opens a screen with the field that holds it, both as member pointers
    // applied to rig in the loop.
    const struct {
        const char* kind;
        void (EquipmentManager::*open)(int);
        engine::Ref<engine::GameObject> EquipmentManager::*screen;
    } screens[] = {{"GPU", &EquipmentManager::OpenUpgradeGPU, &EquipmentManager::gpuUpgradeScreen},
                   {"power supply", &EquipmentManager::OpenUpgradePowerSupply,
                    &EquipmentManager::powerSupplyUpgradeScreen},
                   {"cooling", &EquipmentManager::OpenUpgradeCooling, &EquipmentManager::coolingUpgradeScreen}};
    // Each screen is opened for slot 0 and closed again by its own button, which clears the way
    // for the next one.
    for (const auto& s : screens) {
        (rig->*s.open)(0);
        host->Step();
        const engine::GameObject* screen = (rig->*s.screen).Get();
        ASSERT_TRUE(screen && screen->activeInHierarchy()) << s.kind;
        const std::string what = Shape() + " " + s.kind + " upgrade screen's ";
        ExpectTappableBetweenTheBars(screen->Find("Panel/ScrollView"), what + "list");
        const engine::GameObject* close = screen->Find("Panel/Close");
        ExpectTappableBetweenTheBars(close, what + "close button");
        const engine::Rect r = RectOf(close);
        host->Tap(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        EXPECT_FALSE(screen->activeInHierarchy()) << what << "close button did not take the tap";
    }
}

// At width 1080 these heights give 9:16, 9:18, 9:19.5, 9:20 and 9:21. The generator names each
// case after its height, such as Height2340, using only characters that are allowed in a test
// name.
INSTANTIATE_TEST_SUITE_P(From9x16To9x21, PortraitShapesTest, ::testing::Values(1920, 2160, 2340, 2400, 2520),
                         [](const auto& info) { return "Height" + std::to_string(info.param); });

}  // namespace
