/*
 * Builds a row of four tabs beside a UIManager and checks two separate jobs of TopButtonsLayout.
 * The notification dots are refreshed by running a frame after the UIManager flags change. The tab
 * colours and button states are applied by calling OnValidate directly, with no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "GuiScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/gui/Button.h"
#include "store/PersistentDict.h"
#include "ui/TopButtonsLayout.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

// The four colours all differ, so a part painted from the wrong field fails its comparison.
const Color kSelected{1, 0.8f, 0, 1}, kNormal{0.3f, 0.3f, 0.3f, 1}, kIconOn{1, 1, 1, 1},
    kIconOff{0.6f, 0.6f, 0.6f, 1};

struct TopButtonsLayoutTest : ::testing::Test {
    HeadlessHost host;
    UIManager* ui = nullptr;
    TopButtonsLayout* row = nullptr;

    void SetUp() override {
        host.Load([&] {
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            ui = GameObject::Create("UI")->AddComponent<UIManager>();
            auto* bar = gui_scene::Element("TopButtons", gui_scene::Canvas(), 0, 2000, 1080, 200);
            row = bar->AddComponent<TopButtonsLayout>();
            // The three lists run in parallel: index i in each belongs to tab i. Four tabs of 270
            // fill the bar's width of 1080.
            for (int i = 0; i < 4; ++i) {
                auto* b = gui_scene::Element("Tab" + std::to_string(i), bar, 270.0f * i, 2000, 270, 200);
                b->AddComponent<Button>();
                row->buttons.push_back(b->GetComponent<Image>());
                row->buttonInsides.push_back(gui_scene::Element("Inside", b, 0, 0, 250, 180)->GetComponent<Image>());
                row->buttonIcons.push_back(gui_scene::Element("Icon", b, 0, 0, 100, 100)->GetComponent<Image>());
            }
            row->selectedButtonColor = kSelected;
            row->normalButtonColor = kNormal;
            row->selectedIconColor = kIconOn;
            row->normalIconColor = kIconOff;
            // Loops over the addresses of the fields so that each gets a dot object of its own.
            for (auto* dot : {&row->upgradeGreen, &row->gpuGreen, &row->powerGreen, &row->coolingGreen,
                              &row->powerRed, &row->coolingRed})
                *dot = GameObject::Create("Dot", bar);
        });
    }
};

TEST_F(TopButtonsLayoutTest, EachDotFollowsTheScreenControllersFlagOfItsName) {
    // Pairs the address of each flag with that of its dot. The order here fixes which digit of the
    // strings below belongs to which flag.
    const std::pair<bool*, Ref<GameObject>*> pairs[] = {
        {&ui->upgradeGreen, &row->upgradeGreen}, {&ui->gpuGreen, &row->gpuGreen}, {&ui->powerGreen, &row->powerGreen},
        {&ui->coolingGreen, &row->coolingGreen}, {&ui->powerRed, &row->powerRed}, {&ui->coolingRed, &row->coolingRed},
    };
    // Each row: the six flags in the order above.
    for (const std::string flags : {"000000", "101001", "010110", "111111", "000000"}) {
        for (int i = 0; i < 6; ++i) *pairs[i].first = flags[i] == '1';
        host.Step();
        for (int i = 0; i < 6; ++i) EXPECT_EQ((*pairs[i].second)->activeSelf(), flags[i] == '1') << flags << i;
    }
}

TEST_F(TopButtonsLayoutTest, StylingMarksOnlyTheSelectedButtonAndNeedsMatchingLists) {
    row->selectedButton = 2;
    row->OnValidate();
    for (int i = 0; i < 4; ++i) {
        const bool selected = i == 2;
        SCOPED_TRACE(i);
        // The selected tab cannot be pressed again but has its image enabled; the others are the
        // reverse.
        EXPECT_EQ(row->buttons[i]->GetComponent<Button>()->interactable, !selected);
        EXPECT_EQ(row->buttons[i]->enabled(), selected);
        EXPECT_EQ(row->buttons[i]->color, selected ? kSelected : kNormal);
        EXPECT_EQ(row->buttonInsides[i]->color, selected ? kSelected : kNormal);
        EXPECT_EQ(row->buttonIcons[i]->color, selected ? kIconOn : kIconOff);
    }
    row->selectedButton = 0;
    row->buttonIcons.pop_back();  // lists of different lengths: nothing changes
    row->OnValidate();
    // Tab 2 still carries the styling of the earlier call. Had the second call been applied, it
    // would be interactable again and the inside of tab 0 would have the selected colour.
    EXPECT_FALSE(row->buttons[2]->GetComponent<Button>()->interactable);
    EXPECT_EQ(row->buttonInsides[0]->color, kNormal);
}

}  // namespace
