// TopSafeArea, and the Sparkers' emission.
#include <gtest/gtest.h>

#include "GuiScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "ui/Sparkers.h"
#include "ui/TopSafeArea.h"

using namespace engine;

namespace {

// The top offset becomes minus the top inset times the rate: 132 * 0.25 gives -33. The bottom
// inset of 60 in that case changes nothing.
TEST(TopSafeAreaTest, TopEdgeComesDownByAShareOfTheNotchBand) {
    struct Case {
        float top, bottom, rate;
        float offsetTop;
    };
    for (const Case c :
         {Case{0, 0, 0.25f, 0}, Case{100, 0, 0.25f, -25}, Case{132, 60, 0.25f, -33}, Case{100, 0, 0.5f, -50}}) {
        HeadlessHost host;
        Screen::SetInsets(c.top, c.bottom);
        RectTransform* rt = nullptr;
        host.Load([&] {
            auto* o = GameObject::Create("TopBar", gui_scene::Canvas());
            rt = o->AddComponent<RectTransform>();
            // Stretched over the whole parent, so the offsets are distances from the parent's
            // edges.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetOffsetMin({10, 30});
            // The vertical offsets 30 and -40 are there to be replaced, not added to; the
            // horizontal ones, 10 and -20, must survive.
            rt->SetOffsetMax({-20, -40});
            o->AddComponent<TopSafeArea>()->notchShrinkRate = c.rate;
        });
        SCOPED_TRACE(c.top);
        EXPECT_FLOAT_EQ(rt->offsetMin().x, 10.0f);
        EXPECT_FLOAT_EQ(rt->offsetMin().y, 0.0f);
        EXPECT_FLOAT_EQ(rt->offsetMax().x, -20.0f);
        EXPECT_FLOAT_EQ(rt->offsetMax().y, c.offsetTop);
    }
}

TEST(SparkersTest, EverySparkSystemEmitsAtTheSetRate) {
    HeadlessHost host;
    Sparkers* sparks = nullptr;
    ParticleSystem* systems[3] = {};
    host.Load([&] {
        auto* o = GameObject::Create("Sparks");
        sparks = o->AddComponent<Sparkers>();
        for (auto*& s : systems) {
            s = GameObject::Create("Spark", o)->AddComponent<ParticleSystem>();
            sparks->sparkers.push_back(s);
        }
    });
    // The list in `sparks` still has an entry for this system, so both rate changes run with a
    // destroyed one among the three.
    Destroy(systems[2]->gameObject());
    sparks->SetSparkerRate(0.0f);
    host.Run(1.0f, 0.125f);
    EXPECT_EQ(systems[0]->emittedCount(), 0);

    sparks->SetSparkerRate(7.5f);
    host.Run(2.0f, 0.125f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(systems[i]->emissionRate, 7.5f);
        // 7.5 per second over 2 s is 15. Each step of 0.125 s is worth 0.9375 of a particle, so
        // the fractions must carry over between steps.
        EXPECT_EQ(systems[i]->emittedCount(), 15);
    }
}

}  // namespace
