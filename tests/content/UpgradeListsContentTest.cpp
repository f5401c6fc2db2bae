/*
 * Checks the research list, the three upgrade screens and a slot card as built, without buying
 * anything. The fixture builds them all on one canvas and runs a frame, after which the tests
 * compare screen rectangles for overlap, look at label settings and read pixels from the painted
 * icons. Parts are reached by child index or through the equipment_layout descriptions, so a
 * change in child order shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentScene.h"
#include "content/EquipmentListContent.h"
#include "content/ResearchListContent.h"
#include "content/UiKit.h"
#include "crafting/CraftingManager.h"
#include "economy/EquipmentLayout.h"
#include "platform/gui/Image.h"

using engine::GameObject;
using Kind = CraftingManager::CraftingEquipment;

namespace {

struct UpgradeListsContentTest : content_test::ContentScene {
    GameObject* research = nullptr;
    GameObject* screens = nullptr;
    GameObject* card = nullptr;  // a card's slot card template

    void SetUp() override {
        Build([this] {
            research = GameObject::Create("Research", canvas);
            research->AddComponent<engine::RectTransform>();
            BuildResearchList(research);
            screens = GameObject::Create("Screens", canvas);
            auto* rect = screens->AddComponent<engine::RectTransform>();
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->sizeDelta = {0.0f, 0.0f};
            // Entry uses the kind's numeric value as a child index under screens, so this build
            // order must match the enum order, and nothing else may be added to screens ahead of
            // these.
            for (Kind kind : {Kind::GPU, Kind::PowerSupply, Kind::Cooler}) BuildUpgradeScreen(screens, kind);
            card = BuildSlotCardTemplate(GameObject::Create("Cards", canvas), Kind::GPU);
        });
        host.Step();
    }

    // The entry template of a kind's upgrade screen.
    GameObject* Entry(Kind kind) const {
        // The first child of the scroll content is the entry template; it is looked up anew on
        // each call.
        return screens->GetChild(static_cast<int>(kind))->Find("Panel/ScrollView/Viewport/Content")->GetChild(0);
    }
    static engine::Rect RectOf(const GameObject* o) { return engine::RectTransform::Of(o)->GetScreenRect(); }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons mean that shared edges do not count: boxes spanning x 0 to 10 and 10
        // to 20 give 10 < 10, which is false, so they are clear of each other.
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};

TEST_F(UpgradeListsContentTest, TheResearchTextsAndBarStayClearOfTheBuyButton) {
    const GameObject* item = research->GetChild(1);
    // Child 0 of a research item is its buy button; the indices in the loop are the texts and the
    // bar that must keep off it.
    const engine::Rect buy = RectOf(item->GetChild(0));
    for (int part : {2, 3, 6}) EXPECT_FALSE(Overlap(RectOf(item->GetChild(part)), buy)) << "child " << part;
}

TEST_F(UpgradeListsContentTest, ResearchLabelsShrinkToFitTheirLongestTranslations) {
    std::vector<engine::Text*> texts;
    // Passing true includes hidden labels, so one that appears only in some state is checked as
    // well. The minimum count below keeps the loop from passing on an empty list.
    for (int i = 0; i < 2; ++i) research->GetChild(i)->GetComponentsInChildren<engine::Text>(texts, true);
    ASSERT_GE(texts.size(), 6u);
    for (const engine::Text* t : texts) EXPECT_TRUE(t->resizeTextForBestFit) << t->gameObject()->name;
}

TEST_F(UpgradeListsContentTest, TheResearchCurrencyIconsAndHighestLevelMarkAreDrawnPictures) {
    const GameObject* item = research->GetChild(1);
    // Each path is a chain of child indices: 0/1/0 is the first child of the second child of the
    // buy button. The null check comes first because the sprite is read through the pointer.
    for (const char* part : {"0/1/0", "0/1/1", "5"}) {
        const GameObject* o = item->ChildAt(part);
        ASSERT_NE(o, nullptr) << part;
        EXPECT_NE(o->GetComponent<engine::Image>()->sprite, nullptr) << part;
    }
}

// A name may sit at either end of its box (right to left it starts at the
// right), so the box itself stays off the buy button and the padlock.
TEST_F(UpgradeListsContentTest, AnUpgradeEntrysNameStaysClearOfItsBuyButtonAndPadlock) {
    for (Kind kind : {Kind::GPU, Kind::PowerSupply, Kind::Cooler}) {
        const GameObject* entry = Entry(kind);
        const equipment_layout::UpgradeEntry parts = equipment_layout::UpgradeEntryOf(kind);
        const engine::Rect name = RectOf(parts.name.In(entry));
        EXPECT_FALSE(Overlap(name, RectOf(parts.buyButton.In(entry)))) << "kind " << static_cast<int>(kind);
        EXPECT_FALSE(Overlap(name, RectOf(parts.lockIcon.In(entry)))) << "kind " << static_cast<int>(kind);
    }
}

// The colour at the middle of a painted coin: its face.
engine::Color FaceOf(const GameObject* icon) {
    const auto& sprite = icon->GetComponent<engine::Image>()->sprite;
    const engine::Texture2D& t = *sprite->texture;
    // Pixels are four bytes each, stored row by row. For an 8 by 8 texture the middle is pixel 4 *
    // 8 + 4 = 36, so its bytes start at index 144.
    const std::size_t i = 4u * static_cast<std::size_t>(t.height() / 2 * t.width() + t.width() / 2);
    return engine::Color::FromBytes(t.pixels[i], t.pixels[i + 1], t.pixels[i + 2], t.pixels[i + 3]);
}

TEST_F(UpgradeListsContentTest, MoneyAmountsShowTheMoneyCoinAndGoldAmountsTheGoldCoin) {
    const GameObject* item = research->GetChild(1);
    // The picture just before the income label, a card's first stat.
    const int incomeIcon = equipment_layout::StatChild(0) - 1;
    // Each row pairs an icon with its expected face colour, and the text names the failing case.
    // The card income is looked up in both the upgrade list and the slot card's owned view,
    // because these are separate objects sharing one stat layout.
    const struct {
        const char* what;
        const GameObject* icon;
        engine::Color face;
    } cases[] = {
        {"research price in money", item->ChildAt("0/1/0"), panel_kit::kMoney},
        {"research price in gold", item->ChildAt("0/1/1"), panel_kit::kGold},
        {"card income in the upgrade list", Entry(Kind::GPU)->GetChild(incomeIcon), panel_kit::kMoney},
        {"card income on the slot card",
         equipment_layout::SlotCardOf(Kind::GPU).ownedView.In(card)->GetChild(incomeIcon), panel_kit::kMoney},
    };
    for (const auto& c : cases) {
        // FaceOf dereferences the icon, its sprite and its texture, so a missing icon must stop
        // the test here.
        ASSERT_NE(c.icon, nullptr) << c.what;
        EXPECT_EQ(FaceOf(c.icon), c.face) << c.what;
    }
}

}  // namespace
