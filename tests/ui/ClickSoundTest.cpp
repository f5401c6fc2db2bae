// The buttons that make sounds: ThickButton and the ButtonSound component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuiScene.h"
#include "RecordingAudio.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/gui/Button.h"
#include "store/PersistentDict.h"
#include "ui/AutoClickButton.h"
#include "ui/ButtonSound.h"
#include "ui/SoundManager.h"
#include "ui/ThickButton.h"

using namespace engine;

namespace {

// A store, a sound manager with a click and three effects, and a canvas.
struct ClickSoundTest : ::testing::Test {
    HeadlessHost host;
    // Installed while the fixture is constructed, so it is in place before a test loads its scene;
    // TearDown removes it again.
    RecordingAudio* audio = RecordingAudio::Install();
    GameObject* canvas = nullptr;

    void TearDown() override { Audio::Install(nullptr); }

    // Builds the common scene, then calls `build` inside the same load, once `canvas` is set, so
    // the callback can hang its buttons on it. The closing step runs the first frame. A test may
    // load again after host.Restart(), which makes pointers into the earlier scene stale.
    template <class Build>
    void Load(Build&& build) {
        host.Load([&] {
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            auto* o = GameObject::Create("Sound");
            auto* sound = o->AddComponent<SoundManager>();
            sound->buttonClickSound = NamedSource(o, "click");
            for (const char* name : {"upgrade", "harvest", "energy"})
                sound->soundEffects.push_back({name, NamedSource(o, name), 0.0f, 0.0f});
            // Index 0 is "upgrade" because it comes first in the list above; reordering the names
            // would give the cooldown to another effect.
            sound->soundEffects[0].minCooldown = 0.25f;  // "upgrade"
            canvas = gui_scene::Canvas();
            build();
        });
        host.Step();
    }
};

// What a test needs to watch one ThickButton: the button, the face that moves, and how often it
// fired.
struct Thick {
    ThickButton* button;
    GameObject* face;
    int fired = 0;
};

void AddThick(GameObject* canvas, Thick& t, const std::string& sound) {
    auto* o = gui_scene::Element("Thick", canvas, 100, 100, 300, 150);
    t.face = GameObject::Create("Face", o);
    t.button = o->AddComponent<ThickButton>();
    t.button->innerButton = t.face;
    t.button->buttonSound = sound;
    // The listener keeps a reference to `t`, so the caller's Thick must outlive every click on
    // this button.
    t.button->onClick.AddPersistentListener([&t] { ++t.fired; });
}

TEST_F(ClickSoundTest, ThickButtonSinksWhileHeldAndFiresWithItsSoundOnRelease) {
    // An empty name falls back to the general click; a given name replaces it, and the two are not
    // played together.
    for (const std::string sound : {"", "harvest"}) {
        Thick t{};
        Load([&] { AddThick(canvas, t, sound); });
        EXPECT_EQ(t.face->transform.localPosition, glm::vec3(0, 25, 0));
        host.PointerDown(0, 200, 200);
        host.Step(1.0f / 60.0f, 2);  // the face follows by the next frame
        // The face rests 25 above its parent and sinks to 5 while held. Nothing has fired or
        // sounded yet, since both wait for the release.
        EXPECT_EQ(t.face->transform.localPosition, glm::vec3(0, 5, 0));
        EXPECT_EQ(t.fired, 0);
        EXPECT_TRUE(audio->shots.empty());
        host.PointerUp(0, 200, 200);
        host.Step(1.0f / 60.0f, 2);
        EXPECT_EQ(t.fired, 1);
        EXPECT_EQ(audio->Played(), std::vector<std::string>{sound.empty() ? "click" : sound});
        EXPECT_EQ(t.face->transform.localPosition, glm::vec3(0, 25, 0));
        audio->shots.clear();
        host.Restart();
    }
}

TEST_F(ClickSoundTest, ThickButtonLeftBeforeReleaseStaysSilent) {
    Thick t{};
    Load([&] { AddThick(canvas, t, ""); });
    host.PointerDown(0, 200, 200);
    host.Step();
    // The button spans y 100 to 250, so 900 is well off it. The face must rise while the finger is
    // still down.
    host.PointerMove(0, 200, 900);
    host.Step(1.0f / 60.0f, 2);
    EXPECT_EQ(t.face->transform.localPosition, glm::vec3(0, 25, 0));
    host.PointerMove(0, 200, 200);  // back over it: the press is gone
    host.Step();
    host.PointerUp(0, 200, 200);
    host.Step();
    EXPECT_EQ(t.fired, 0);
    EXPECT_TRUE(audio->shots.empty());
}

TEST_F(ClickSoundTest, ButtonSoundPicksOverrideThenUpgradeThenTheClick) {
    struct Case {
        bool isUpgrade;
        const char* overrideSound;
        const char* played;
    };
    // The last row sets both fields, which shows that the override wins over the upgrade sound.
    for (const Case c : {Case{false, "", "click"}, Case{true, "", "upgrade"}, Case{false, "energy", "energy"},
                         Case{true, "harvest", "harvest"}}) {
        Load([&] {
            auto* o = gui_scene::Element("Button", canvas, 0, 0, 200, 200);
            o->AddComponent<Button>();
            auto* s = o->AddComponent<ButtonSound>();
            s->isUpgrade = c.isUpgrade;
            s->overrideSound = c.overrideSound;
        });
        host.Tap(100, 100);
        EXPECT_EQ(audio->Played(), std::vector<std::string>{c.played});
        audio->shots.clear();
        host.Restart();
    }
}

TEST_F(ClickSoundTest, ButtonSoundReadsItsNameAtEachClick) {
    ButtonSound* s = nullptr;
    Load([&] {
        auto* o = gui_scene::Element("Button", canvas, 0, 0, 200, 200);
        o->AddComponent<Button>();
        s = o->AddComponent<ButtonSound>();
    });
    host.Tap(100, 100);
    // Changed on the live component between two taps: a name cached at start-up would play "click"
    // twice.
    s->overrideSound = "energy";
    host.Tap(100, 100);
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{"click", "energy"}));
}

TEST_F(ClickSoundTest, HoldToRepeatButtonSoundsOnPressAndRepeatsWithinItsCooldown) {
    AutoClickButton* button = nullptr;
    Load([&] {
        auto* o = gui_scene::Element("Buy", canvas, 0, 0, 200, 200);
        button = o->AddComponent<AutoClickButton>();
        auto* s = o->AddComponent<ButtonSound>();
        // This object carries an AutoClickButton and no plain Button, so the sound has to be
        // hooked to the former.
        s->useAutoClick = true;
        s->isUpgrade = true;
    });
    int buys = 0;
    button->AddListener([&] { ++buys; });
    host.PointerDown(0, 100, 100);
    // Frames of 2 ms keep each repeat close to its due time; coarse frames would shift the repeats
    // and with them the plays the cooldown lets through.
    host.Run(0.95f, 0.002f);
    host.PointerUp(0, 100, 100);
    host.Step();
    // Repeats come at 0.30, 0.44, 0.57, 0.69, 0.80 and 0.90 s; "upgrade" cools down 0.25 s
    // after each play, so it sounds at the press, 0.30, 0.57 and 0.90.
    EXPECT_EQ(buys, 7);
    // The repeat at 0.80 comes 0.23 s after the play at 0.57, just inside the cooldown. Silenced
    // attempts must not restart it: if they did, 0.44 would block 0.57 and so on, leaving two
    // plays instead of four.
    EXPECT_EQ(audio->Played(), std::vector<std::string>(4, "upgrade"));
}

}  // namespace
