#include <gtest/gtest.h>

#include <string>

#include "content/ContentScene.h"
#include "content/EquipmentListContent.h"
#include "content/ResearchListContent.h"
#include "crafting/CraftingManager.h"

using engine::GameObject;
using Kind = CraftingManager::CraftingEquipment;

namespace {

struct UpgradeListsContentTest : content_test::ContentScene {
    GameObject* research = nullptr;
    GameObject* screens = nullptr;

    void SetUp() override {
        Build([this] {
            research = GameObject::Create("Research", canvas);
            research->AddComponent<engine::RectTransform>();
            BuildResearchList(research);
            screens = GameObject::Create("Screens", canvas);
            auto* rect = screens->AddComponent<engine::RectTransform>();
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->sizeDelta = {0.0f, 0.0f};
            for (Kind kind : {Kind::GPU, Kind::PowerSupply, Kind::Cooler}) BuildUpgradeScreen(screens, kind);
        });
        host.Step();
    }

    static engine::Rect RectOf(const GameObject* o) { return engine::RectTransform::Of(o)->GetScreenRect(); }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};

TEST_F(UpgradeListsContentTest, TheResearchTextsAndBarStayClearOfTheBuyButton) {
    const GameObject* item = research->GetChild(1);
    const engine::Rect buy = RectOf(item->GetChild(0));
    for (int part : {2, 3, 6}) EXPECT_FALSE(Overlap(RectOf(item->GetChild(part)), buy)) << "child " << part;
}

TEST_F(UpgradeListsContentTest, ResearchLabelsShrinkToFitTheirLongestTranslations) {
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 2; ++i) research->GetChild(i)->GetComponentsInChildren<engine::Text>(texts, true);
    ASSERT_GE(texts.size(), 6u);
    for (const engine::Text* t : texts) EXPECT_TRUE(t->resizeTextForBestFit) << t->gameObject()->name;
}

TEST_F(UpgradeListsContentTest, TheResearchCurrencyIconsAndHighestLevelMarkAreDrawnPictures) {
    const GameObject* item = research->GetChild(1);
    for (const char* part : {"0/1/0", "0/1/1", "5"}) {
        const GameObject* o = item->ChildAt(part);
        ASSERT_NE(o, nullptr) << part;
        EXPECT_NE(o->GetComponent<engine::Image>()->sprite, nullptr) << part;
    }
}

TEST_F(UpgradeListsContentTest, AnUpgradeEntrysNameStaysClearOfItsBuyButton) {
    for (int kind = 0; kind < 3; ++kind) {
        const GameObject* entryParent = screens->GetChild(kind)->Find("Panel/ScrollView/Viewport/Content");
        ASSERT_NE(entryParent, nullptr);
        const GameObject* entry = entryParent->GetChild(0);
        const int buy = kind == 0 ? 8 : 6;
        EXPECT_FALSE(Overlap(RectOf(entry->GetChild(1)), RectOf(entry->GetChild(buy)))) << "kind " << kind;
    }
}

}  // namespace
