// The shipped scene on the test host, played through its real buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "crafting/CraftingButton.h"
#include "crafting/CraftingManager.h"
#include "economy/Equipment.h"
#include "economy/EquipmentLayout.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneQuery.h"
#include "services/AdmobInit.h"
#include "state/PlayerData.h"
#include "ui/ExtraMoney.h"
#include "ui/LanguageDetector.h"
#include "ui/UIManager.h"
#include "platform/Texture.h"
#include "platform/gui/Sprite.h"
#include "ui/WarningLight.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"

namespace {

using Kind = CraftingManager::CraftingEquipment;

// Loads the whole shipped scene for every test. The tests that read or tap something call WarmUp
// first, because until then the loading cover lies over the screen.
class GameSceneTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;

    void SetUp() override { host.Load(BuildGameScene); }

    // Past the screen controller's warm-up behind the loading cover.
    void WarmUp() { host.Step(1.0f / 60.0f, 30); }

    // Taps the middle of a GUI object that has no path of its own (list clones
    // share their template's name).
    void TapCentre(const engine::GameObject* o) {
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test
        // goes on without the tap and fails again in its later checks.
        ASSERT_NE(o, nullptr);
        const engine::Rect r = engine::RectTransform::Of(o)->GetScreenRect();
        host.Tap(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }

    // Returns the messages instead of a count, so that a comparison with an empty list prints the
    // errors themselves when it fails.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : host.logLines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    // Taps the room where a world point shows on screen.
    void TapRoom(const glm::vec3& world) {
        // A point behind the camera can also project to some x and y, so the depth is checked
        // before those are used as a tap position.
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
        ASSERT_GT(p.z, 0.0f);
        host.Tap(p.x, p.y);
    }

    static glm::vec3 Centre(const engine::Ref<engine::GameObject>& o) { return o->transform.position(); }

    // Tells three cases apart: an empty string for a missing or empty anchor, a question mark for
    // a child without Equipment, and otherwise the item's id. It looks at the first child only.
    static std::string ModelOn(const engine::Ref<engine::GameObject>& anchor) {
        if (!anchor || anchor->childCount() == 0) return "";
        auto* equipment = anchor->GetChild(0)->GetComponent<Equipment>();
        return equipment ? equipment->uniqueEquipmentID : "?";
    }
};

TEST_F(GameSceneTest, RunsTenSecondsWithoutAnError) {
    // 600 frames of 1/60 s, far beyond the 30 frames of the warm-up, so the loading cover must be
    // gone as well.
    host.Step(1.0f / 60.0f, 600);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(engine::World::Get().Find("Canvas/Loading")->activeSelf(), false);
}

TEST_F(GameSceneTest, ANewGameHasTheStartingGoldAndOneSupplyAndOneCooler) {
    WarmUp();
    EquipmentManager* rig = EquipmentManager::instance;
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(PersistentDict::GetInt("gold"), 100);
    EXPECT_EQ(MoneyManager::instance->GetMoney(), engine::BigInt(0));
    EXPECT_EQ(*rig->GPULevels(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*rig->PowerSupplyLevels(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*rig->CoolingLevels(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(rig->PlayerHasNoGPUs());

    // The room shows what is installed: the first supply and cooler, no card.
    ASSERT_EQ(rig->gpuAnchors.size(), 6u);
    EXPECT_EQ(ModelOn(rig->powerSupplyAnchors[0]), rig->equipmentCatalog->powerSupplyTypes[0].prefabId);
    EXPECT_EQ(ModelOn(rig->coolingAnchors[0]), rig->equipmentCatalog->coolingTypes[0].prefabId);
    // The anchors of empty slots are switched off altogether; having no model on them would not be
    // enough.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(rig->gpuAnchors[i]->activeSelf()) << "card slot " << i;
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(rig->powerSupplyAnchors[i]->activeSelf()) << "supply slot " << i;
}

// Follows one item through the whole game loop, with each step relying on the one before: buying
// starts a craft and closes the upgrade screen, collecting puts the model on the rack, and only
// then does money come in.
TEST_F(GameSceneTest, TheFirstCardIsBoughtCraftedCollectedAndEarns) {
    WarmUp();
    EquipmentManager* rig = EquipmentManager::instance;
    CraftingManager* crafter = CraftingManager::instance;
    ASSERT_TRUE(host.TapObject("Canvas/Tutorial/Hint0/Bubble"));
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Upgrade"));

    // Slot 0's card on the GPU sub-tab, then entry 0 of its upgrade screen: the first card is free.
    const engine::GameObject* card = rig->gpuScrollParent->GetChild(1);
    TapCentre(equipment_layout::SlotCardOf(Kind::GPU).emptyButton.In(card));
    ASSERT_TRUE(rig->gpuUpgradeScreen->activeInHierarchy());
    TapCentre(equipment_layout::UpgradeEntryOf(Kind::GPU).buyButton.In(rig->gpuUpgradeScrollParent->GetChild(1)));
    // The level rises at the purchase, not at the collection, so a level of 1 alone does not mean
    // that the card is working yet.
    EXPECT_EQ((*rig->GPULevels())[0], 1);
    EXPECT_FALSE(rig->gpuUpgradeScreen->activeSelf());
    ASSERT_TRUE(crafter->GetEquipmentInCrafting(Kind::GPU, 0));
    EXPECT_EQ(rig->GetGPUMoneyRate(), 0.0);  // nothing earns while it is built

    // On the Crafting tab: its slot, then collect once the craft is done.
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Crafting"));
    // Asks which crafting slot took the job, because that number is independent of the rack slot
    // the card is meant for.
    const int slot = crafter->GetCraftingIndex(Kind::GPU, 0);
    ASSERT_GE(slot, 0);
    TapCentre(crafter->craftingButtons[slot]->gameObject());
    EXPECT_EQ(crafter->CurrentCraftingIndex(), slot);
    // One second more than the catalogue's crafting time, so that the craft is over whatever small
    // part of it the taps before have used up.
    host.Run(static_cast<float>(rig->equipmentCatalog->gpuTypes[0].craftingTime) + 1.0f);
    ASSERT_TRUE(crafter->FinishedCraftExists());
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Crafting/Panel/Collect"));
    EXPECT_FALSE(crafter->GetEquipmentInCrafting(Kind::GPU, 0));
    EXPECT_EQ(ModelOn(rig->gpuAnchors[0]), rig->equipmentCatalog->gpuTypes[0].prefabId);

    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Home"));
    // Taken after the switch to Home, so the gain measured is what the new card earns during the
    // five seconds.
    const engine::BigInt before = MoneyManager::instance->GetMoney();
    host.Run(5.0f);
    EXPECT_GT(MoneyManager::instance->GetMoney(), before);

    // The energy button is back with a card owned; a tap on it raises an amount popup.
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/EnergyButton"));
    EXPECT_FALSE(engine::ActiveComponentsInScene<ExtraMoney>().empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

namespace {
engine::Rect ScreenRect(const engine::GameObject* o) { return engine::RectTransform::Of(o)->GetScreenRect(); }

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with one
// spanning x from 0 to 10 and the other starting at 10, the test 10 < 10 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The hint's arrow stands level with `target`, on its left, clear of it.
void ExpectPointsRightAt(const engine::GameObject* arrow, const engine::Rect& target) {
    // The arrow's right edge must end left of the target, but by less than the arrow's own width.
    // With an arrow 100 wide and a target starting at 500, that edge has to lie between 400 and
    // 500.
    const engine::Rect a = ScreenRect(arrow);
    const float y = a.y + a.height * 0.5f;
    EXPECT_GT(y, target.y);
    EXPECT_LT(y, target.y + target.height);
    EXPECT_LT(a.x + a.width, target.x);
    EXPECT_GT(a.x + a.width, target.x - a.width);
}
}  // namespace

// The tutorial on every portrait screen shape, from 9:16 to 9:21.
class HintShapesTest : public GameSceneTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The size is set before the base class loads the scene, so the interface is laid out for
        // this shape from its first frame.
        engine::Screen::SetSize(1080, GetParam());
        GameSceneTest::SetUp();
    }
};

TEST_P(HintShapesTest, EachHintLeavesTheControlItPointsAtInSight) {
    WarmUp();
    EquipmentManager* rig = EquipmentManager::instance;
    CraftingManager* crafter = CraftingManager::instance;
    // Looks the object up at each call, and the rectangles are measured anew too, since the same
    // hint has to suit different controls as screens open.
    auto hint = [](int step, const char* part) {
        return engine::World::Get().Find("Canvas/Tutorial/Hint" + std::to_string(step) + "/" + part);
    };
    // This tap ends step 0 and the Upgrade tab ends step 1, which is why hint 2 is the one
    // examined next.
    ASSERT_TRUE(host.TapObject("Canvas/Tutorial/Hint0/Bubble"));
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Upgrade"));

    // The first card's buy button, then the free entry of its upgrade screen.
    const engine::GameObject* cardBuy =
        equipment_layout::SlotCardOf(Kind::GPU).emptyButton.In(rig->gpuScrollParent->GetChild(1));
    EXPECT_FALSE(Overlap(ScreenRect(hint(2, "Bubble")), ScreenRect(cardBuy)));
    ExpectPointsRightAt(hint(2, "ArrowHolder"), ScreenRect(cardBuy));
    TapCentre(cardBuy);
    const engine::GameObject* entryBuy =
        equipment_layout::UpgradeEntryOf(Kind::GPU).buyButton.In(rig->gpuUpgradeScrollParent->GetChild(1));
    // Step 2 is not over after the card's button, so the same hint must now keep clear of a button
    // on a different screen.
    EXPECT_FALSE(Overlap(ScreenRect(hint(2, "Bubble")), ScreenRect(entryBuy)));
    ExpectPointsRightAt(hint(2, "ArrowHolder"), ScreenRect(entryBuy));
    TapCentre(entryBuy);

    // The first crafting slot's button, then the selected slot's collect button and time.
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Crafting"));
    // This hint points along the other axis: the arrow's centre must lie within the button's
    // width, and its lower edge past the button's mid-height.
    const engine::Rect slot = ScreenRect(crafter->craftingButtons[0]->gameObject());
    const engine::Rect arrow = ScreenRect(hint(4, "ArrowHolder"));
    EXPECT_GT(arrow.x + arrow.width * 0.5f, slot.x);
    EXPECT_LT(arrow.x + arrow.width * 0.5f, slot.x + slot.width);
    EXPECT_GT(arrow.y, slot.y + slot.height * 0.5f);
    TapCentre(crafter->craftingButtons[0]->gameObject());
    // Selecting crafting slot 0 is what moves step 4 to 5; without it hint 5 would not be showing
    // and the checks below would measure the wrong thing.
    ASSERT_EQ(PersistentDict::GetInt("tutorial_step"), 5);
    const engine::GameObject* collect = engine::World::Get().Find("Canvas/Screens/Crafting/Panel/Collect");
    const engine::GameObject* timeLeft = engine::World::Get().Find("Canvas/Screens/Crafting/Panel/Progress/TimeLeft");
    ASSERT_NE(timeLeft, nullptr);
    // The bubble must cover neither the collect button nor the time, as the player watches the
    // time first and presses the button after it.
    EXPECT_FALSE(Overlap(ScreenRect(hint(5, "Bubble")), ScreenRect(collect)));
    EXPECT_FALSE(Overlap(ScreenRect(hint(5, "Bubble")), ScreenRect(timeLeft)));
    ExpectPointsRightAt(hint(5, "ArrowHolder"), ScreenRect(collect));
}

// At a width of 1080 these heights run from 9:16 (1920) to 9:21 (2520); the generator puts the
// height into each test's name.
INSTANTIATE_TEST_SUITE_P(From9x16To9x21, HintShapesTest, ::testing::Values(1920, 2160, 2340, 2520),
                         [](const auto& info) { return "Height" + std::to_string(info.param); });

namespace {
// Walks up the parents, counting the object itself as within. A null object gives false, so a
// raycast that hits nothing fails the check instead of passing it.
bool Within(const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

TEST_F(GameSceneTest, TheHintStepsAsideWhileAPanelIsOpenAndComesBackAfter) {
    WarmUp();
    auto find = [](const std::string& path) { return engine::World::Get().Find(path); };
    const engine::GameObject* hint = find("Canvas/Tutorial/Hint0");
    ASSERT_TRUE(hint->activeSelf());
    // Measured while the hint is still showing, because it is compared later with panels and
    // buttons that appear when the hint has stepped aside.
    const engine::Rect place = ScreenRect(find("Canvas/Tutorial/Hint0/Bubble"));

    EquipmentManager* rig = EquipmentManager::instance;
    // Wraps a tap as a function without arguments, so that table rows can mix taps with direct
    // calls. The path is kept as a pointer, which is fine for string literals, as they live as
    // long as the program.
    auto tap = [this](const char* path) { return [this, path] { ASSERT_TRUE(host.TapObject(path)); }; };
    struct Panel {
        std::function<void()> open;  // as its button does, or as the game does where the wait is long
        const char* panel;
        std::function<void()> close;
        bool overTheHint;  // a tap where the hint stood reaches it
    };
    const Panel panels[] = {
        {tap("Canvas/Screens/Home/TopSafeArea/SettingsButton"), "Canvas/Popups/Settings",
         tap("Canvas/Popups/Settings/Panel/Close"), true},
        {[] { UIManager::instance->OpenGoldUI(); }, "Canvas/Popups/FreeGold",
         tap("Canvas/Popups/FreeGold/Panel/Close"), true},
        {tap("Canvas/Screens/TopSafeArea/TopBar"), "Canvas/Popups/Usage", tap("Canvas/Popups/Usage/Panel/Close"),
         true},
        {[rig] {
             // The upgrade screen belongs to the Upgrade tab, so the tab is switched before it is
             // opened; the close step has to undo both.
             UIManager::instance->SwitchTab(UIManager::BottomTab::Upgrade);
             rig->OpenUpgradePowerSupply(0);
         },
         "Canvas/Screens/Upgrade/Screens/PowerSupplyUpgradeScreen",
         [this] {
             ASSERT_TRUE(host.TapObject("Canvas/Screens/Upgrade/Screens/PowerSupplyUpgradeScreen/Panel/Close"));
             // Closing the screen alone would leave the Upgrade tab in front, so the player also
             // returns to Home before the hint is expected back.
             ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Home"));
         },
         true},
        // The inspector's arrows and close button sit low, round where the energy button was.
        {[rig] { rig->SetIsInspecting(true); }, "Canvas/Screens/Home/InspectUI",
         tap("Canvas/Screens/Home/StopInspect"), false},
        {[] { PlayerData::instance->welcomeBackScreen->SetActive(true); }, "Canvas/WelcomeBack",
         tap("Canvas/WelcomeBack/Panel/Collect"), true},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.panel);
        p.open();
        // The hint reacts to panels during a frame, so one step follows the opening here and
        // another the closing below.
        host.Step();
        const engine::GameObject* panel = find(p.panel);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        EXPECT_FALSE(hint->activeSelf());
        const glm::vec2 middle{place.x + place.width * 0.5f, place.y + place.height * 0.5f};
        // The raycast must hit the panel or something inside it, which shows that no leftover of
        // the hint catches the tap there.
        if (p.overTheHint) EXPECT_TRUE(Within(engine::EventSystem::current->Raycast(middle), panel));
        p.close();
        host.Step();
        EXPECT_TRUE(hint->activeSelf());
    }

    // The language buttons the hint used to cover can be pressed.
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/TopSafeArea/SettingsButton"));
    host.Step();
    const engine::GameObject* grid = find("Canvas/Popups/Settings/Panel/Languages");
    int pressed = 0;
    for (int i = 0; i < grid->childCount(); ++i) {
        const engine::GameObject* button = grid->GetChild(i);
        // Only buttons that lie where the bubble stood matter here; the others were reachable
        // before as well.
        if (!Overlap(ScreenRect(button), place)) continue;
        TapCentre(button);
        // Each button's object name doubles as the language it stores, so renaming one of these
        // objects changes the saved preference.
        EXPECT_EQ(engine::Prefs::GetString("language"), button->name);
        ++pressed;
    }
    // Keeps the loop from passing without having tested anything, for instance if the grid or the
    // bubble moved and no longer met.
    EXPECT_GE(pressed, 2);
}

// The hints that point at a bottom tab stay on every other tab, the Shop
// included, where the player may stand when he needs them.
TEST_F(GameSceneTest, ATabHintStaysOnEveryTabButItsOwn) {
    WarmUp();
    const struct {
        int step;
        const char* ownTab;
    } hints[] = {{1, "Upgrade"}, {3, "Crafting"}, {6, "Home"}};
    for (const auto& h : hints)
        for (const char* tab : {"Home", "Crafting", "Upgrade", "Shop"}) {
            if (std::string(tab) == h.ownTab) continue;  // that tap ends the step
            SCOPED_TRACE(testing::Message() << "step " << h.step << " on " << tab);
            // Sets the step again for each pair of hint and tab, so one round does not depend on
            // what the round before has left behind.
            PersistentDict::SetInt("tutorial_step", h.step, false);
            ASSERT_TRUE(host.TapObject(std::string("Canvas/BottomBar/") + tab));
            host.Step();
            // A tap on a foreign tab must not advance the tutorial; otherwise the next line would
            // look at a hint whose step is over.
            ASSERT_EQ(PersistentDict::GetInt("tutorial_step"), h.step);
            EXPECT_TRUE(engine::World::Get().Find("Canvas/Tutorial/Hint" + std::to_string(h.step))->activeSelf());
        }
}

TEST_F(GameSceneTest, ALockedEntrySaysWhyInThePlayersLanguageAndATapBuysNothing) {
    WarmUp();
    PersistentDict::SetInt("tutorial_step", 8, false);
    EquipmentManager* rig = EquipmentManager::instance;
    // 10 to the power of 30 makes lack of money an unlikely reason for the refusal, so the lock is
    // what gets tested.
    MoneyManager::instance->money = engine::BigInt::Pow10(30);
    engine::World::Get().Find("Managers/LanguageDetector")->GetComponent<LanguageDetector>()->SetLanguage("Russian");
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Upgrade"));
    TapCentre(equipment_layout::SlotCardOf(Kind::GPU).emptyButton.In(rig->gpuScrollParent->GetChild(1)));
    ASSERT_TRUE(rig->gpuUpgradeScreen->activeInHierarchy());
    host.Step();

    const auto layout = equipment_layout::UpgradeEntryOf(Kind::GPU);
    // Entry i of the list is child i + 1. With slot 0 still at level 0, entry 0 is the next
    // purchase and entry 1 needs it first.
    const engine::GameObject* next = rig->gpuUpgradeScrollParent->GetChild(1);
    const engine::GameObject* later = rig->gpuUpgradeScrollParent->GetChild(2);
    EXPECT_FALSE(layout.lock.In(next)->activeInHierarchy());
    ASSERT_TRUE(layout.lock.In(later)->activeInHierarchy());
    EXPECT_EQ(layout.lockReason.In(later)->GetComponent<engine::Text>()->text,
              "Нужна предыдущая видеокарта этого слота");

    const engine::BigInt before = MoneyManager::instance->GetMoney();
    TapCentre(layout.buyButton.In(later));
    // Level, money and the open screen are checked together, because a purchase would change the
    // level and close the screen even if the item were free.
    EXPECT_EQ((*rig->GPULevels())[0], 0);
    EXPECT_EQ(MoneyManager::instance->GetMoney(), before);
    EXPECT_TRUE(rig->gpuUpgradeScreen->activeSelf());
}

TEST_F(GameSceneTest, ATapOnTheRoomInspectsARackOrSelectsAStation) {
    WarmUp();
    PersistentDict::SetInt("tutorial_step", 8, false);
    EquipmentManager* rig = EquipmentManager::instance;
    // The supply rack holds its first item; the card rack is empty and opens nothing.
    TapRoom(Centre(rig->gpuAnchors[2]));
    EXPECT_FALSE(rig->IsInspecting());
    // Only supply slot 0 is filled, yet the tap goes to slot 2's place: the rack as a whole
    // answers, not the single item.
    TapRoom(Centre(rig->powerSupplyAnchors[2]));
    ASSERT_TRUE(rig->IsInspecting());
    // The rack is known by number: 1 after a tap on the power supplies, and 3 after one on the
    // batteries below.
    EXPECT_EQ(rig->currentInspectingEquipmentType, 1);
    ASSERT_TRUE(rig->inspectAnchor->childCount() > 0);
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/StopInspect"));
    EXPECT_FALSE(rig->IsInspecting());
    TapRoom(Centre(rig->batteryAnchors[0]));
    EXPECT_TRUE(rig->IsInspecting());
    EXPECT_EQ(rig->currentInspectingEquipmentType, 3);

    // On the Crafting tab a tap on a station selects its crafting slot.
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Crafting"));
    // TapRoom projects through the camera as it stands at that moment, so the view gets a second
    // to settle after the change of tab.
    host.Run(1.0f);
    CraftingManager* crafter = CraftingManager::instance;
    // Aims 0.3 units below the anchor, at the station itself and not at the point where an item
    // would stand.
    TapRoom(Centre(crafter->premiumCraftingAnchors[1]) - glm::vec3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(crafter->CurrentCraftingIndex(), 1);
}

TEST_F(GameSceneTest, TheAmountPopupsKeepTheirIconColoursWhileTheyFade) {
    WarmUp();
    // The popup paints its icon white, so the cash green and the gold yellow
    // must come from the icon's own pixels.
    for (const auto* prefab : {&UIManager::instance->cashShowerPrefab, &UIManager::instance->goldShowerPrefab}) {
        const auto* extra = (*prefab)->GetComponent<ExtraMoney>();
        ASSERT_TRUE(extra && extra->moneyImage);
        const auto& sprite = extra->moneyImage->sprite;
        ASSERT_TRUE(sprite && sprite->texture);
        const engine::Texture2D& t = *sprite->texture;
        // Byte offset of the middle pixel at four bytes a pixel: for a 64 x 64 image it is 4 * (32
        // * 64 + 32) = 8320. Offset 3 from there is alpha and offset 2 is blue.
        const std::size_t centre = 4 * (static_cast<std::size_t>(t.height() / 2) * t.width() + t.width() / 2);
        EXPECT_EQ(t.pixels[centre + 3], 255);
        // Green and yellow both have little blue while white has 255, so one limit on blue rules
        // out a white icon for both popups.
        EXPECT_LT(t.pixels[centre + 2], 128) << "a white icon turns into a white square";
    }
}

TEST_F(GameSceneTest, ABonusLightComesUpAfterTheTutorialAndPaysWhenTapped) {
    WarmUp();
    PersistentDict::SetInt("tutorial_step", 8, false);
    WarningLight* light = nullptr;
    // Advances in whole seconds and stops at the first light, so the tap follows within a second
    // of its appearance.
    for (int s = 0; s < 75 && !light; ++s) {
        host.Run(1.0f);
        auto lights = engine::ActiveComponentsInScene<WarningLight>();
        if (!lights.empty()) light = lights.front();
    }
    ASSERT_NE(light, nullptr) << "no bonus light within 75 seconds";
    const int gold = PersistentDict::GetInt("gold");
    // Both balances are noted because a light may pay in either. This game owns no card and so has
    // no income to raise the money by itself.
    const engine::BigInt money = MoneyManager::instance->GetMoney();
    TapRoom(light->transform().position());
    EXPECT_TRUE(PersistentDict::GetInt("gold") > gold || MoneyManager::instance->GetMoney() > money);
}

TEST_F(GameSceneTest, AResetRebuildsTheSceneAroundTheSurvivingStoreAndAds) {
    WarmUp();
    // Plain pointers kept across the reset: if they still equal the instances afterwards, the very
    // same objects lived on while the scene around them was rebuilt.
    PersistentDict* store = PersistentDict::instance;
    AdmobInit* ads = AdmobInit::instance;
    PlayerData::instance->DebugResetAllData();
    // Gives the rebuilt scene the same 30 frames that WarmUp gives a freshly loaded one before its
    // state is read.
    host.Step(1.0f / 60.0f, 30);
    EXPECT_EQ(PersistentDict::instance, store);
    EXPECT_EQ(AdmobInit::instance, ads);
    // An equal instance pointer would not reveal a second store created by the rebuilt scene, so
    // the root objects are counted as well.
    int stores = 0;
    for (const auto& root : engine::World::Get().roots())
        if (root->GetComponent<PersistentDict>()) ++stores;
    EXPECT_EQ(stores, 1);
    // The store object survives but its contents do not: the gold is back at a new game's amount,
    // and the first power supply stands on its rack again.
    EXPECT_EQ(PersistentDict::GetInt("gold"), 100);
    EXPECT_EQ(ModelOn(EquipmentManager::instance->powerSupplyAnchors[0]),
              EquipmentManager::instance->equipmentCatalog->powerSupplyTypes[0].prefabId);
    // Lets the rebuilt scene run on, so that an error from something still tied to the old scene
    // has time to reach the log.
    host.Run(3.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
