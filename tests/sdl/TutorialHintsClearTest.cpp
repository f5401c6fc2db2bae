// The tutorial's hints on every portrait shape from 9:16 to 9:21 and in
// every language, laid out as the window draws them: each hint's bubble, its
// words and its arrow over the arrow's whole swing stay on screen and leave
// whole the control it points at and every other control the player can tap
// where he meets the step. The rows of a list scroll away from a hint, so of
// those only the row a hint points at counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/GuiPass.h"
#include "backend/sdl/TextRasterizer.h"
#include "content/GameScene.h"
#include "crafting/CraftingManager.h"
#include "economy/EquipmentLayout.h"
#include "economy/EquipmentManager.h"
#include "platform/Screen.h"
#include "platform/gui/PointerEvents.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/World.h"
#include "sdl/TestScene.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/LanguageDetector.h"
#include "ui/UIManager.h"

namespace qhtest {
namespace {

using Kind = CraftingManager::CraftingEquipment;

struct Part {
    std::string what;
    Rect r;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect Clipped(const Rect& r, const Rect& clip) {
    const float x = std::max(r.x, clip.x), y = std::max(r.y, clip.y);
    return {x, y, std::max(0.0f, std::min(r.xMax(), clip.xMax()) - x),
            std::max(0.0f, std::min(r.yMax(), clip.yMax()) - y)};
}

bool Within(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The shown objects under `root` that take a press or a tap, but for the
// scroll views themselves.
std::vector<const GameObject*> TapTargets(const GameObject* root) {
    std::vector<const GameObject*> out;
    if (!root->activeInHierarchy()) return out;
    for (const auto& c : root->components()) {
        const bool taps = dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
                          dynamic_cast<engine::IPointerDownHandler*>(c.get());
        if (taps && c->enabled() && !dynamic_cast<engine::ScrollRect*>(c.get())) {
            out.push_back(root);
            break;
        }
    }
    for (int i = 0; i < root->childCount(); ++i)
        for (const GameObject* o : TapTargets(root->GetChild(i))) out.push_back(o);
    return out;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") to (" +
           std::to_string(static_cast<int>(r.xMax())) + ", " + std::to_string(static_cast<int>(r.yMax())) + ")";
}

class TutorialHintsClearTest : public ::testing::TestWithParam<int> {
protected:
    FontLibrary fonts;
    std::unique_ptr<TextRasterizer> raster;
    std::unique_ptr<engine::HeadlessHost> host;
    LanguageDetector* languages = nullptr;
    // Per step, the language whose hint needs the most room at its design size.
    std::map<int, std::pair<std::string, int>> longest;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.Load(error)) << error;
        raster = std::make_unique<TextRasterizer>(fonts);
        host = std::make_unique<engine::HeadlessHost>();
        Screen::SetSize(1080, GetParam());
        host->Load(BuildGameScene);
        host->Step(1.0f / 60.0f, 30);  // past the warm-up behind the loading cover
        auto detectors = engine::ActiveComponentsInScene<LanguageDetector>();
        ASSERT_EQ(detectors.size(), 1u);
        languages = detectors[0];
    }
    void TearDown() override {
        for (const auto& [step, language] : longest)
            std::cout << "step " << step << ": longest in " << language.first << "\n";
    }

    // The screen boxes of what `root` draws: its images' rectangles and its
    // labels' line boxes, placed as the window places them.
    std::vector<Rect> Drawn(const GameObject* root, const std::vector<CanvasItem>& items, const char* language) {
        std::vector<Rect> out;
        for (const CanvasItem& item : items) {
            if (!Within(item.graphic->gameObject(), root) || item.graphic->drawnColor().a <= 0.02f) continue;
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            if (!text) {
                out.push_back(Clipped(item.rect, item.clip));
                continue;
            }
            if (text->text.empty()) continue;
            const TextBitmap b = raster->Render(GuiPass::RequestFor(*text, item, language));
            const Rect& r = item.rect;
            const int column = static_cast<int>(text->alignment) % 3, row = static_cast<int>(text->alignment) / 3;
            const float w = static_cast<float>(b.boxWidth), h = static_cast<float>(b.boxHeight);
            const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
            const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + h) * 0.5f : r.y + h;
            out.push_back(Clipped({x, top - h, w, h}, item.clip));
        }
        return out;
    }

    // Checks the current step's hint where the player stands now. `pointedAt`
    // adds what the hint points at that no sweep of the buttons finds: a row
    // of a list, or the crafting progress with its finish-now button.
    void Check(const std::string& where, const std::vector<const GameObject*>& pointedAt = {}) {
        const int step = PersistentDict::GetInt(Babysitter::STEP_KEY);
        const std::string shape =
            "1080x" + std::to_string(GetParam()) + " step " + std::to_string(step) + " " + where;
        GameObject* tutorial = engine::World::Get().Find("Canvas/Tutorial");
        GameObject* hint = engine::World::Get().Find("Canvas/Tutorial/Hint" + std::to_string(step));
        ASSERT_NE(hint, nullptr) << shape;
        const float swing = static_cast<float>(Screen::height()) / 100.0f;
        const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
        for (const char* language : Languages()) {
            const std::string what = shape + " in " + language;
            languages->SetLanguage(language);
            host->Step();
            // The free-gold offer as it shows once due, over the room's right edge.
            UIManager::instance->freeGoldButton->SetActive(true);
            ASSERT_TRUE(hint->activeSelf()) << what << ": the hint is not shown";
            std::vector<CanvasItem> items;
            engine::Canvas::Collect(items);

            // The hint: its bubble, its words, and its arrow at both ends of the swing.
            std::vector<Part> covering;
            GameObject* bubble = hint->Find("Bubble");
            for (const Rect& r : Drawn(bubble, items, language)) covering.push_back({"bubble", r});
            const Text* words = bubble->Find("Text")->GetComponent<Text>();
            for (const CanvasItem& item : items)
                if (item.graphic == words) {
                    const TextBitmap b = raster->Render(GuiPass::RequestFor(*words, item, language));
                    EXPECT_FALSE(b.truncated) << what << ": the hint loses lines";
                    TextRequest natural = GuiPass::RequestFor(*words, item, language);
                    natural.bestFit = false;
                    natural.pixelSize = natural.maxSize;
                    int w = 0, h = 0;
                    raster->Measure(natural, w, h);
                    auto& most = longest[step];
                    if (h * w > most.second) most = {language, h * w};
                }
            if (GameObject* holder = hint->Find("ArrowHolder")) {
                GameObject* arrow = holder->GetChild(0);
                const bool vertical = std::find(Babysitter::instance->verticalArrows.begin(),
                                                Babysitter::instance->verticalArrows.end(),
                                                engine::Ref<GameObject>(holder)) !=
                                      Babysitter::instance->verticalArrows.end();
                const glm::vec3 kept = arrow->transform.localPosition;
                for (const float end : {-swing, swing}) {
                    arrow->transform.localPosition = vertical ? glm::vec3(0.0f, end, 0.0f)
                                                              : glm::vec3(end, 0.0f, 0.0f);
                    covering.push_back({"arrow", engine::RectTransform::Of(arrow)->GetScreenRect()});
                }
                arrow->transform.localPosition = kept;
            }
            for (const Part& p : covering)
                EXPECT_TRUE(p.r.x >= 0.0f && p.r.y >= 0.0f && p.r.xMax() <= width && p.r.yMax() <= height)
                    << what << ": the " << p.what << " reaches off the screen, " << Describe(p.r);

            // The controls in reach here: every button on top at its middle,
            // but for the rows of lists, and the rows pointed at.
            std::vector<const GameObject*> controls = pointedAt;
            tutorial->SetActive(false);
            for (const GameObject* o : TapTargets(engine::World::Get().Find("Canvas"))) {
                if (o->GetComponentInParent<engine::ScrollRect>()) continue;
                const Rect r = engine::RectTransform::Of(o)->GetScreenRect();
                if (r.width >= width && r.height >= height) continue;  // a backdrop that closes a popup
                if (Within(engine::EventSystem::current->Raycast({r.x + r.width * 0.5f, r.y + r.height * 0.5f}), o))
                    controls.push_back(o);
            }
            tutorial->SetActive(true);
            for (const GameObject* control : controls)
                for (const Rect& r : Drawn(control, items, language))
                    for (const Part& p : covering)
                        EXPECT_FALSE(Overlap(p.r, r)) << what << ": the " << p.what << " " << Describe(p.r)
                                                      << " covers " << control->name << " " << Describe(r);
        }
    }
};

TEST_P(TutorialHintsClearTest, EveryHintLeavesTheControlsOfItsStepWhole) {
    UIManager* ui = UIManager::instance;
    EquipmentManager* rig = EquipmentManager::instance;
    CraftingManager* crafter = CraftingManager::instance;
    const GameObject* panel = engine::World::Get().Find("Canvas/Screens/Crafting/Panel");
    using Tab = UIManager::BottomTab;
    auto tab = [ui](Tab t) { return [ui, t] { ui->SwitchTab(t); }; };
    auto none = [] { return std::vector<const GameObject*>{}; };
    // The first purchase, its craft and its collection, with each tab hint
    // also met on the other tabs where the player may stand.
    const struct {
        std::function<void()> move;
        const char* where;
        std::function<std::vector<const GameObject*>()> pointedAt;
    } walk[] = {
        {[] {}, "on Home", none},
        {[] { Babysitter::instance->IntroductionClicked(); }, "on Home", none},
        {tab(Tab::Crafting), "on the Crafting tab", none},
        {tab(Tab::Shop), "on the Shop tab", none},
        {tab(Tab::Upgrade), "on the GPU list",
         [rig] {
             return std::vector<const GameObject*>{
                 equipment_layout::SlotCardOf(Kind::GPU).emptyButton.In(rig->gpuScrollParent->GetChild(1))};
         }},
        {[rig] { rig->OpenUpgradeGPU(0); }, "on the GPU upgrade screen",
         [rig] {
             return std::vector<const GameObject*>{
                 equipment_layout::UpgradeEntryOf(Kind::GPU).buyButton.In(rig->gpuUpgradeScrollParent->GetChild(1))};
         }},
        {[rig] {
             rig->currentEquipmentIndex = 0;
             rig->UpgradeGPU(0);
         },
         "on the GPU list", none},
        {tab(Tab::Home), "on Home", none},
        {tab(Tab::Shop), "on the Shop tab", none},
        {tab(Tab::Crafting), "on the Crafting tab", none},
        {[crafter] { crafter->GoToCraft(0, false); }, "while the card is built",
         [panel] { return std::vector<const GameObject*>{panel->Find("Progress")}; }},
        {[this, rig] { host->Run(static_cast<float>(rig->equipmentCatalog->gpuTypes[0].craftingTime) + 1.0f); },
         "once the card is built", [panel] { return std::vector<const GameObject*>{panel->Find("Collect")}; }},
        {[crafter] { crafter->CollectCraft(); }, "on the Crafting tab", none},
        {tab(Tab::Upgrade), "on the GPU list", none},
        {tab(Tab::Shop), "on the Shop tab", none},
        {tab(Tab::Home), "on Home", none},
    };
    for (const auto& w : walk) {
        w.move();
        host->Step();
        Check(w.where, w.pointedAt());
    }
    EXPECT_EQ(PersistentDict::GetInt(Babysitter::STEP_KEY), 7);
}

INSTANTIATE_TEST_SUITE_P(From9x16To9x21, TutorialHintsClearTest, ::testing::Values(1920, 2340, 2520),
                         [](const auto& info) { return "Height" + std::to_string(info.param); });

}  // namespace
}  // namespace qhtest
