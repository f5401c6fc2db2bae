/*
 * Checks the life of scene objects: waking, starting, updating, switching, cloning, delayed calls,
 * coroutines, destruction and reload. Each test builds its scene in the callback given to Load and
 * then advances time by hand with Step, so whatever should wait for a frame can be seen before and
 * after it. Recorder components write their lifecycle calls to one global log, and the tests
 * compare its contents and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
// Shared by all recorders and outliving each test, so the fixture clears it before a test begins.
std::vector<std::string> g_calls;

// Update only counts, because logging it would bury the one-time calls whose order is compared.
class Recorder : public Behaviour<Recorder> {
public:
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    int updates = 0;
};

// One reference for each case that cloning must tell apart: an object within the cloned tree, one
// outside it, and a component on the same object.
class Linker : public Behaviour<Linker> {
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Recorder> sibling;
};

Recorder* AddRecorder(GameObject* o, std::string tag) {
    auto* r = o->AddComponent<Recorder>();
    // The tag arrives after AddComponent has returned. During Load that is early enough, since
    // waking waits until the scene is built; a call logged from within AddComponent would carry an
    // empty tag.
    r->tag = std::move(tag);
    return r;
}

// Game code cannot make the key to World's runtime block, so it cannot wake,
// destroy or re-root objects behind the lifecycle's back.
static_assert(!std::is_default_constructible_v<RuntimeKey>);

struct SceneTest : ::testing::Test {
    HeadlessHost host;
    void SetUp() override { g_calls.clear(); }
};
}  // namespace

TEST_F(SceneTest, CreationPassWakesEverythingBeforeAnythingStarts) {
    host.Load([] {
        auto* a = GameObject::Create("A");
        AddRecorder(a, "a");
        auto* hidden = GameObject::Create("Hidden", a);
        AddRecorder(hidden, "h");
        hidden->SetActive(false);
        AddRecorder(GameObject::Create("B"), "b");
    });
    // Awake and OnEnable run as a pair for one object before the next object's turn. The hidden
    // object was switched off during the build, so it has no entries yet.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    host.Step();
    EXPECT_EQ(g_calls.back(), "b.Start");
    g_calls.clear();
    // The first activation wakes the object inside SetActive itself, with no Step in between.
    World::Get().Find("A/Hidden")->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST_F(SceneTest, InstantiateRemapsInsideReferencesAndKeepsOutsideOnes) {
    Linker* original = nullptr;
    GameObject* outside = nullptr;
    host.Load([&] {
        outside = GameObject::Create("Outside");
        auto* tpl = GameObject::Create("Template");
        auto* child = GameObject::Create("Child", tpl);
        original = tpl->AddComponent<Linker>();
        original->inside = child;
        original->outside = outside;
        original->sibling = AddRecorder(tpl, "t");
    });
    auto* parent = GameObject::Create("List");
    GameObject::Create("First", parent);
    // Cloning a component clones its whole object with the children, and returns the matching
    // component of the copy.
    Linker* copy = Instantiate(original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->GetSiblingIndex(), 1);  // appended last
    // The reference has moved to the copy's own child; had it kept the old target, changes made
    // through the copy would reach the template.
    EXPECT_EQ(copy->inside.Get(), copy->gameObject()->GetChild(0));
    EXPECT_NE(copy->inside.Get(), original->inside.Get());
    EXPECT_EQ(copy->outside.Get(), outside);
    EXPECT_EQ(copy->sibling.Get(), copy->GetComponent<Recorder>());
    EXPECT_EQ(g_calls.back(), "t.OnEnable");  // a live clone wakes at once
}

TEST_F(SceneTest, DestroyTakesEffectAtFrameEndOrAfterDelay) {
    host.Load([] {});
    // Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer would dangle.
    Ref<GameObject> now = GameObject::Create("Now");
    Ref<GameObject> later = GameObject::Create("Later");
    AddRecorder(now, "n");
    Destroy(now.Get());
    Destroy(later.Get(), 1.0f);
    EXPECT_TRUE(now);  // still there until the frame ends
    host.Step(0.1f);
    EXPECT_FALSE(now);
    EXPECT_EQ(g_calls.back(), "n.OnDestroy");
    EXPECT_TRUE(later);
    // 0.1 + 3 x 0.3 reaches the delay of 1 s. Each step stays below the frame time cap, so none is
    // cut short.
    host.Step(0.3f, 3);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, InvokeRunsAfterDelayAndCanBeCancelled) {
    Recorder* r = nullptr;
    host.Load([&] { r = AddRecorder(GameObject::Create("R"), "r"); });
    int fired = 0, cancelled = 0;
    r->Invoke("Fire", 0.5f, [&] { ++fired; });
    r->Invoke("Other", 0.5f, [&] { ++cancelled; });
    r->CancelInvoke("Other");
    // Two steps make 0.4 s, short of the 0.5 s delay; the third makes 0.6 s and fires the call
    // once.
    host.Step(0.2f, 2);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(r->IsInvoking("Fire"));
    host.Step(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

namespace {
// The pointers refer to the caller's locals, which must live until the routine has finished, as it
// writes through them in later frames.
Routine CountFrames(std::vector<long>* frames, Pending<int>* op, int* got) {
    frames->push_back(Time::frameCount);
    co_await NextFrame{};
    frames->push_back(Time::frameCount);
    co_await NextFrame{};
    frames->push_back(Time::frameCount);
    *got = co_await *op;
    frames->push_back(Time::frameCount);
}
}  // namespace

TEST_F(SceneTest, RoutineResumesEachFrameAndOnCompletion) {
    Recorder* r = nullptr;
    host.Load([&] { r = AddRecorder(GameObject::Create("R"), "r"); });
    std::vector<long> frames;
    Pending<int> op;
    int got = 0;
    r->StartCoroutine(CountFrames(&frames, &op, &got));
    host.Step(0.016f, 4);
    // The first entry, 0, is written by StartCoroutine before any Step. After frame 2 the routine
    // waits on the pending value, so frames 3 and 4 add nothing.
    EXPECT_EQ(frames, (std::vector<long>{0, 1, 2}));
    op.Complete(7);
    host.Step();
    EXPECT_EQ(got, 7);
    // Completing the value does not resume the routine on the spot, or the entry would be 4; it
    // continues in the next frame, the fifth.
    EXPECT_EQ(frames.back(), 5);
}

TEST_F(SceneTest, ReloadRebuildsSceneAndKeepsPersistentObjects) {
    int builds = 0;
    host.Load([&] {
        ++builds;
        GameObject::Create("Level");
        // The build callback runs again on reload, so without this condition a second Keeper would
        // join the one that survived.
        if (builds == 1) DontDestroyOnLoad(GameObject::Create("Keeper"));
    });
    Ref<GameObject> level = World::Get().FindRoot("Level");
    Ref<GameObject> keeper = World::Get().FindRoot("Keeper");
    World::Get().RequestReload();
    host.Step();
    EXPECT_EQ(builds, 2);
    // The old object is gone although a new root with the same name exists: a Ref follows the
    // object, not its name.
    EXPECT_FALSE(level);
    EXPECT_TRUE(keeper);
    EXPECT_NE(World::Get().FindRoot("Level"), nullptr);
}

TEST_F(SceneTest, FrameTimeIsCappedAndScaled) {
    host.Load([] {});
    host.Step(2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::kMaxDeltaTime);
    // The unscaled time keeps the real 2 s, while the game clock advances by no more than the cap.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 2.0f);
    EXPECT_FLOAT_EQ(Time::time, Time::kMaxDeltaTime);
}

TEST_F(SceneTest, ChildLookupByIndexPath) {
    host.Load([] {
        auto* root = GameObject::Create("Root");
        GameObject::Create("A", root);
        auto* b = GameObject::Create("B", root);
        GameObject::Create("B0", b);
    });
    GameObject* root = World::Get().FindRoot("Root");
    // Indices count from 0: child 1 of the root is B, and its child 0 is B0.
    EXPECT_EQ(root->ChildAt("1/0")->name, "B0");
    EXPECT_EQ(root->ChildAt("3"), nullptr);
    // Text that is not a number gives null, just like an index past the last child.
    EXPECT_EQ(root->ChildAt("x"), nullptr);
    EXPECT_EQ(root->Find("B/B0")->Path(), "Root/B/B0");
}

TEST_F(SceneTest, SwitchingAnObjectOffAndOnRunsDisableAndEnableBelowIt) {
    host.Load([] {
        auto* panel = GameObject::Create("Panel");
        AddRecorder(panel, "p");
        AddRecorder(GameObject::Create("Child", panel), "c");
    });
    // Lets Start run before the log is cleared, so that only the effects of switching are recorded
    // below.
    host.Step();
    g_calls.clear();
    GameObject* panel = World::Get().FindRoot("Panel");
    panel->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    g_calls.clear();
    panel->SetActive(true);
    // Switching back on repeats neither Awake nor Start, and the parent again comes before the
    // child.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
    g_calls.clear();
    panel->GetComponent<Recorder>()->SetEnabled(false);
    // Disabling a component concerns that component alone: the child's recorder stays enabled,
    // unlike when the whole object is switched off.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable"}));
    const int before = panel->GetComponent<Recorder>()->updates;
    host.Step();
    EXPECT_EQ(panel->GetComponent<Recorder>()->updates, before);  // a disabled component is not updated
}
