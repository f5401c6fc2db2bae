// Every label of the shipped scene in every language, laid out as the window
// draws it on a 1080x2340 phone: readable, whole and inside its rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/GuiPass.h"
#include "backend/sdl/TextRasterizer.h"
#include "content/GameScene.h"
#include "economy/EquipmentManager.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Text.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"
#include "sdl/TestScene.h"
#include "ui/LanguageDetector.h"

namespace qhtest {
namespace {

// Best fit may shrink a label to this share of its design size, no further.
constexpr float kReadableShare = 0.6f;
// The Upgrade tab's sub-tab labels are read at a glance in a row of four
// across the screen: even the longest single words keep this share.
constexpr float kSubTabShare = 0.8f;

void ShowAll(engine::GameObject* o) {
    o->SetActive(true);
    for (int i = 0; i < o->childCount(); ++i) ShowAll(o->GetChild(i));
}

// The path of an object, for the failure messages.
std::string PathOf(const engine::GameObject* o) {
    std::string path = o->name;
    for (const engine::GameObject* p = o->transform.parent() ? o->transform.parent()->gameObject() : nullptr; p;
         p = p->transform.parent() ? p->transform.parent()->gameObject() : nullptr)
        path = p->name + "/" + path;
    return path;
}

TEST(TranslatedLabelsFitTest, EveryLabelOfEveryScreenIsReadableAndWholeInEveryLanguage) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(error)) << error;
    TextRasterizer raster(fonts);

    engine::HeadlessHost host;
    engine::Screen::SetSize(1080, 2340);
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    PersistentDict::SetInt("tutorial_step", 8, false);
    // One item of each kind, so the slot cards show their names and buttons.
    EquipmentManager* rig = EquipmentManager::instance;
    for (const auto* levels : {&rig->GPULevels(), &rig->PowerSupplyLevels(), &rig->CoolingLevels()})
        (**levels)[0] = std::max((**levels)[0], 1);
    rig->UpdateAllEquipment();
    auto detectors = engine::ActiveComponentsInScene<LanguageDetector>();
    ASSERT_EQ(detectors.size(), 1u);

    // The upgrade screens fill their lists when opened: one pass per kind.
    const std::vector<std::function<void()>> screens = {[&] { rig->OpenUpgradeGPU(0); },
                                                        [&] { rig->OpenUpgradePowerSupply(0); },
                                                        [&] { rig->OpenUpgradeCooling(0); }};
    std::set<std::string> seen;
    for (const char* language : Languages()) {
        detectors[0]->SetLanguage(language);
        for (const auto& open : screens) {
            open();
            // Every screen, panel and popup at once: each label is checked in
            // its own rectangle, so their overlapping does not matter.
            // A frame starts the labels shown for the first time (they
            // translate themselves then); the managers hide again what their
            // state does not show, so everything is shown once more after it.
            ShowAll(engine::World::Get().Find("Canvas"));
            host.Step();
            ShowAll(engine::World::Get().Find("Canvas"));
            std::vector<engine::CanvasItem> items;
            engine::Canvas::Collect(items);
            for (const engine::CanvasItem& item : items) {
                const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
                if (!text || text->text.empty()) continue;
                const TextRequest q = GuiPass::RequestFor(*text, item, language);
                std::string key;
                GuiPass::LabelKey(*text, item, language, key);
                if (!seen.insert(key).second) continue;
                const TextBitmap b = raster.Render(q);
                const std::string what =
                    std::string(language) + " " + PathOf(text->gameObject()) + " \"" + text->text + "\"";
                if (q.bestFit) {
                    const int floor = static_cast<int>(std::floor(kReadableShare * static_cast<float>(q.maxSize)));
                    EXPECT_GE(b.pixelSize, floor) << what << " at " << b.pixelSize << " px of " << q.maxSize;
                    if (what.find("/TopButtons/") != std::string::npos) {
                        EXPECT_GE(b.pixelSize, static_cast<int>(kSubTabShare * static_cast<float>(q.maxSize)))
                            << what << " at " << b.pixelSize << " px of " << q.maxSize;
                    }
                    EXPECT_TRUE(b.boxWidth <= q.fitWidth && b.boxHeight <= q.fitHeight)
                        << what << " needs " << b.boxWidth << "x" << b.boxHeight << " of " << q.fitWidth << "x"
                        << q.fitHeight;
                }
                EXPECT_FALSE(b.truncated) << what << " loses lines";
                EXPECT_FALSE(b.splitWord) << what << " splits a word";
                if (q.wrapWidth > 0) {
                    EXPECT_LE(b.boxWidth, static_cast<int>(std::lround(item.rect.width)) + 1)
                        << what << " is too wide";
                }
            }
        }
    }
    EXPECT_GT(seen.size(), 14u * 100u);
}

}  // namespace
}  // namespace qhtest
