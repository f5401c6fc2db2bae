// The Home screen of the shipped scene near the screen's edges, in every language.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "ui/UIManager.h"

namespace {

const char* const kLanguages[] = {"English",    "Chinese",   "Spanish", "Russian", "Polish",     "French", "Japanese",
                                  "Portuguese", "Ukrainian", "Korean",  "German",  "Vietnamese", "Arabic", "Hindi"};

// A generous width of one line of `utf8` in ems: a full em for the wide
// scripts (Han, kana, Hangul), 0.7 for every other code point (bold capitals
// of the Latin and Cyrillic faces stay below that).
float WidthInEms(const std::string& utf8) {
    float ems = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) cp = cp << 6 | (utf8[i + k] & 0x3F);
        const bool wide = (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
                          (cp >= 0xFF00 && cp <= 0xFFEF);
        ems += wide ? 1.0f : 0.7f;
        i += static_cast<std::size_t>(length);
    }
    return ems;
}

TEST(HomeEdgesTest, TheFreeGoldCaptionFitsOnScreenAtFullSizeInEveryLanguage) {
    for (const char* language : kLanguages) {
        engine::HeadlessHost host;
        engine::Prefs::SetString("language", language);
        host.Load(BuildGameScene);
        host.Step(1.0f / 60.0f, 30);
        UIManager::instance->freeGoldButton->SetActive(true);
        host.Step();

        const engine::GameObject* label = engine::World::Get().Find("Canvas/Screens/Home/FreeGoldButton/Label");
        ASSERT_NE(label, nullptr);
        const auto* text = label->GetComponent<engine::Text>();
        const auto* rect = engine::RectTransform::Of(label);
        if (std::string(language) != "English") {
            EXPECT_NE(text->text, "FREE GOLD") << language;
        }
        const engine::Rect onScreen = rect->GetScreenRect();
        EXPECT_GE(onScreen.x, 0.0f) << language;
        EXPECT_LE(onScreen.xMax(), static_cast<float>(engine::Screen::width())) << language;
        // One line at the largest size, without best fit shrinking it.
        const float size = static_cast<float>(text->resizeTextMaxSize);
        EXPECT_GE(rect->size().x, WidthInEms(text->text) * size) << language << ": " << text->text;
        EXPECT_GE(rect->size().y, 1.35f * size) << language;
    }
}

// The tops on screen of the top bar, the bottom bar and the settings button,
// with the given notch and home bar.
struct Tops {
    float topBar, bottomBar, settings;
};
Tops BarTops(float notch, float homeBar) {
    engine::HeadlessHost host;
    engine::Screen::SetInsets(notch, homeBar);
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    const auto top = [](const char* path) {
        const engine::GameObject* o = engine::World::Get().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? engine::RectTransform::Of(o)->GetScreenRect().yMax() : 0.0f;
    };
    return {top("Canvas/Screens/TopSafeArea/TopBar"), top("Canvas/BottomBar"),
            top("Canvas/Screens/Home/TopSafeArea/SettingsButton")};
}

TEST(HomeEdgesTest, TheTopBarAndSettingsClearAQuarterOfTheNotchAndTheBottomBarRisesOverTheHomeBar) {
    const Tops plain = BarTops(0.0f, 0.0f);
    const Tops notched = BarTops(120.0f, 60.0f);
    // The phone of the test host draws one canvas unit a pixel.
    EXPECT_NEAR(notched.topBar, plain.topBar - 0.25f * 120.0f, 0.01f);
    EXPECT_NEAR(notched.settings, plain.settings - 0.25f * 120.0f, 0.01f);
    EXPECT_NEAR(notched.bottomBar, plain.bottomBar + 0.35f * 60.0f, 0.01f);
}

}  // namespace
