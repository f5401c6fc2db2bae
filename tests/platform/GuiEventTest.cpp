/*
 * Drives the GUI through a headless host with made-up touches and keys, and checks which object
 * gets which event and in what order. Posted input is seen when the host steps a frame; the event
 * system then finds the target under each pointer, and the probes there append to one shared log.
 * Tests compare the whole log, so a missing, extra or misplaced event fails, and they clear it
 * between gestures. GuiEventTest builds a fresh scene for each test, while the input and clone
 * tests load their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTestScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/Input.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"

using namespace engine;
using namespace guitest;

namespace {

// Shared by all the probes, so its order is the order of events across objects. SetUp clears it;
// otherwise one test's events would show up in the next one's comparison.
std::vector<std::string> g_log;

// Logs every pointer event it gets, tagged with its object's name.
class Probe : public Behaviour<Probe>,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // An entry reads object, event, pointer: finger 1 pressing the panel gives "Panel.down#1".
    void Log(const char* what, const PointerEventData& e) {
        g_log.push_back(gameObject()->name + "." + what + "#" + std::to_string(e.pointerId));
    }
    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }
    void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("begin", e); }
    void OnDrag(PointerEventData& e) override { Log("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Log("end", e); }
};

// Only takes downs and ups: clicks and drags pass it by.
class DownOnly : public Behaviour<DownOnly>, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Leaves out the pointer number, so "Knob.down" can't be mistaken for the "Knob.down#3" that a
    // Probe on the same object would log.
    void OnPointerDown(PointerEventData&) override { g_log.push_back(gameObject()->name + ".down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(gameObject()->name + ".up"); }
};

struct GuiEventTest : ::testing::Test {
    HeadlessHost host;
    // Screen 1000 x 2000. "Panel" (probe) holds "Icon" (image without handlers) at
    // 100..300 x 100..300; "Other" (probe) at 600..800 x 100..300; "Cover" draws over
    // the panel's top half but takes no taps; "Room" is the background.
    void SetUp() override {
        // Fixed before the scene is built, so the pixel positions used in the tests always meet
        // the same layout.
        Screen::SetSize(1000, 2000);
        g_log.clear();
        host.Load([] {
            auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            auto* room = GameObject::Create("Room");
            room->AddComponent<Probe>();
            // Room has no image and is never hit by a raycast; it gets events because the event
            // system hands it whatever misses the GUI.
            es->background = room;
            auto* canvas = MakeCanvas();
            auto* panel = MakeRect("Panel", canvas, {0, 0}, {100, 100}, {200, 200});
            AddImage(panel);
            panel->gameObject()->AddComponent<Probe>();
            // Positions count from the parent's corner: 100 + 50 puts the icon at 150..250 on both
            // axes. So (175, 175) hits the icon, while (120, 280) is on the panel but beside the
            // icon.
            AddImage(MakeRect("Icon", panel->gameObject(), {0, 0}, {50, 50}, {100, 100}));
            auto* other = MakeRect("Other", canvas, {0, 0}, {600, 100}, {200, 200});
            AddImage(other);
            other->gameObject()->AddComponent<Probe>();
            // Spans 100..300 by 250..300. It is made after the panel, so it would be hit first at
            // (120, 280) if raycastTarget were left on.
            auto* cover = MakeRect("Cover", canvas, {0, 0}, {100, 250}, {200, 50});
            AddImage(cover)->raycastTarget = false;
        });
        host.Step();
    }
};

}  // namespace

TEST_F(GuiEventTest, EventsBubbleFromTheTopMostTargetAndMissesGoToTheBackground) {
    EXPECT_EQ(EventSystem::current->Raycast({175, 175}), World::Get().Find("Canvas/Panel/Icon"));
    EXPECT_EQ(EventSystem::current->Raycast({120, 280}), World::Get().Find("Canvas/Panel"));  // under the cover
    EXPECT_EQ(EventSystem::current->Raycast({500, 500}), nullptr);

    host.Tap(175, 175);  // on the icon: handled by its parent
    // The icon has no handlers, so the events climb to Panel. Exit comes last because the lifted
    // finger no longer rests on anything.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.down#0", "Panel.up#0", "Panel.click#0", "Panel.exit#0"}));
    g_log.clear();
    host.Tap(500, 500);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Room.down#0", "Room.up#0", "Room.click#0", "Room.exit#0"}));
    g_log.clear();
    EXPECT_TRUE(host.TapObject("Canvas/Other"));
    // Entry 2 is the click, after down and up.
    EXPECT_EQ(g_log.at(2), "Other.click#0");
    EXPECT_FALSE(host.TapObject("Canvas/Nothing"));
    g_log.clear();
    // A hidden panel takes nothing.
    World::Get().Find("Canvas/Panel")->SetActive(false);
    host.Tap(175, 175);
    EXPECT_EQ(g_log.front(), "Room.down#0");
}

TEST_F(GuiEventTest, ClickNeedsDownAndUpOnTheSameElement) {
    host.PointerDown(1, 150, 150);
    host.Step();
    // A slide of 500 pixels, far enough to start a drag as well as to leave the panel.
    host.PointerMove(1, 650, 150);  // slides onto the other element
    host.Step();
    host.PointerUp(1, 650, 150);
    host.Step();
    // Panel was pressed and also owns the drag, so it gets both up and end although the finger is
    // elsewhere by then. Other was merely under the finger: it gets the exit at release, and
    // nobody gets a click.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.down#1", "Panel.exit#1", "Panel.begin#1", "Panel.drag#1",
                                               "Panel.up#1", "Panel.end#1", "Other.exit#1"}));
    // Back onto the pressed element before release: a click.
    g_log.clear();
    host.PointerDown(1, 150, 150);
    host.Step();
    host.PointerMove(1, 152, 150);  // within the drag threshold
    host.Step();
    host.PointerUp(1, 152, 150);
    host.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.down#1", "Panel.up#1", "Panel.click#1", "Panel.exit#1"}));
}

TEST_F(GuiEventTest, DragBeginsPastTheThresholdAndTakesThePress) {
    // A press-only control inside a draggable panel: the drag cancels the press.
    auto* child = MakeRect("Knob", World::Get().Find("Canvas/Panel"), {0, 0}, {0, 0}, {40, 40});
    AddImage(child);
    child->gameObject()->AddComponent<DownOnly>();
    child->gameObject()->AddComponent<Probe>()->SetEnabled(false);  // a switched-off handler gets nothing
    host.Step();
    host.PointerDown(3, 110, 110);
    host.Step();
    // Asked of the event system instead of written as a number, so the test holds for whatever
    // threshold it uses.
    const float threshold = EventSystem::current->DragThresholdPixels();
    host.PointerMove(3, 110 + threshold * 0.5f, 110);
    host.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Knob.down"}));
    // A move of exactly the threshold is enough to begin the drag; half of it, above, was not.
    host.PointerMove(3, 110 + threshold, 110);
    host.Step();
    host.PointerUp(3, 110 + threshold, 110);
    host.Step();
    // There is no "Knob.up" although DownOnly handles ups: the drag went to Panel, a different
    // object, and took the press away from the knob. That also rules out a click.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Knob.down", "Panel.begin#3", "Panel.drag#3", "Panel.end#3",
                                               "Panel.exit#3"}));
}

TEST_F(GuiEventTest, TwoFingersAtOnceAreTwoPointers) {
    host.PointerDown(1, 150, 150);
    host.PointerDown(2, 700, 200);
    host.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // The index is the touch's place in the list, while fingerId is the number the pointer was
    // posted with: index 1 holds finger 2.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(700, 200));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    host.PointerUp(2, 700, 200);
    host.Step();
    // Finger 1 is still down and hasn't moved since the last frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    host.PointerUp(1, 150, 150);
    host.Step();
    // A lifted touch stays in the list for one frame as Ended, so it takes a second step for the
    // count to reach 0.
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // Each finger gets its own full sequence. Finger 2 was lifted first, so its up, click and exit
    // come before those of finger 1.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.down#1", "Other.down#2", "Other.up#2", "Other.click#2",
                                               "Other.exit#2", "Panel.up#1", "Panel.click#1", "Panel.exit#1"}));
}

TEST(GuiInputTest, PressAndReleaseBetweenFramesShowInTwoFrames) {
    HeadlessHost host;
    host.Load([] {});
    // All three events arrive before any frame. A touch has one phase per frame, so the release is
    // held back to the next one; otherwise a quick tap would never be seen as Began.
    Input::PointerDown(7, 10, 20);
    Input::PointerMove(7, 15, 20);
    Input::PointerUp(7, 30, 20);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The move is already folded into the first frame, which is why the touch begins at x = 15 and
    // not at 10.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(15, 20));
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Measured from the position shown in the frame before: 30 - 15 = 15.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(15, 0));
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // The mouse is a finger too; keys go down for one frame.
    Input::MouseButton(0, true, 5, 6);
    // KeyPress steps the host itself. When it returns, the frame with the key down is over and the
    // one with the key up is current, and the mouse press posted above has become a touch too.
    host.KeyPress(KeyCode::S);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Without a release the key stays held, so GetKey is true along with GetKeyDown.
    Input::KeyDown(KeyCode::S);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    EXPECT_TRUE(Input::GetKey(KeyCode::S));
}

namespace {
// A card as the game's lists clone it: an icon, a label and a button whose
// scene-bound listener writes into the card's own label.
struct CardParts {
    GameObject* card;
    Button* button;
};

// The order of creation matters: the tests reach the icon, label and button as children "0", "1"
// and "2".
CardParts MakeCard(GameObject* parent) {
    auto* card = MakeRect("Card", parent, {0, 0}, {0, 0}, {300, 100})->gameObject();
    AddImage(MakeRect("Icon", card, {0, 0}, {0, 0}, {50, 50}))->color = Color(1, 0, 0, 1);
    auto* label = MakeRect("Label", card, {0, 0}, {60, 0}, {100, 50})->gameObject()->AddComponent<Text>();
    label->text = "idle";
    auto* btnRt = MakeRect("Buy", card, {0, 0}, {200, 0}, {100, 100});
    AddImage(btnRt);
    auto* button = btnRt->gameObject()->AddComponent<Button>();
    // The listener holds the label as a Ref. The clone test expects a copied card's listener to
    // write into the copy's label and leave this one alone.
    Ref<Text> target(label);
    button->onClick.AddPersistentListener([target] { target->text = "bought"; });
    return {card, button};
}
}  // namespace

TEST(GuiCloneTest, ClonedCardKeepsItsPartsWiredToItsOwnChildren) {
    HeadlessHost host;
    Screen::SetSize(1000, 2000);
    CardParts tpl{};
    GameObject* list = nullptr;
    host.Load([&] {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* canvas = MakeCanvas();
        list = MakeRect("List", canvas, {0, 0}, {0, 0}, {1000, 1000})->gameObject();
        tpl = MakeCard(list);
        // The template stays hidden and takes no taps; its copy is switched on after cloning.
        tpl.card->SetActive(false);
    });
    GameObject* copy = Instantiate(tpl.card, list);
    copy->SetActive(true);
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
    Button* copied = copy->ChildAt("2")->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->ChildAt("0")->GetComponent<Image>()->color, Color(1, 0, 0, 1));
    host.Step();
    // MakeCard doesn't set targetGraphic. After a frame the copy's button has to point at the
    // image on its own object, not at the template's.
    EXPECT_EQ(copied->targetGraphic.Get(), copy->ChildAt("2")->GetComponent<Image>());

    // A runtime listener added to the clone, and the scene's listener, both reach the clone's parts.
    int runtimeCalls = 0;
    copied->onClick.AddListener([&] { ++runtimeCalls; });
    // Read once and used for the later taps too, as the card doesn't move again. Adding 1 keeps
    // the tap just inside the corner.
    const Rect r = copy->ChildAt("2")->GetComponent<RectTransform>()->GetScreenRect();
    host.Tap(r.x + 1, r.y + 1);
    EXPECT_EQ(copy->ChildAt("1")->GetComponent<Text>()->text, "bought");
    EXPECT_EQ(tpl.card->ChildAt("1")->GetComponent<Text>()->text, "idle");
    EXPECT_EQ(runtimeCalls, 1);

    // RemoveAllListeners keeps the scene's listener.
    copied->onClick.RemoveAllListeners();
    copy->ChildAt("1")->GetComponent<Text>()->text = "idle";
    host.Tap(r.x + 1, r.y + 1);
    EXPECT_EQ(copy->ChildAt("1")->GetComponent<Text>()->text, "bought");
    // Still 1 from the first tap, since the runtime listener was removed before the second.
    EXPECT_EQ(runtimeCalls, 1);

    // Not interactable: no click, and the button shows its disabled tint.
    copied->interactable = false;
    copy->ChildAt("1")->GetComponent<Text>()->text = "idle";
    host.Tap(r.x + 1, r.y + 1);
    EXPECT_EQ(copy->ChildAt("1")->GetComponent<Text>()->text, "idle");
    // Gives the tint time to finish fading; checked right after the tap, it could still be between
    // two colours.
    host.Run(0.5f);
    EXPECT_EQ(copy->ChildAt("2")->GetComponent<Image>()->tint, copied->colors.disabledColor);
}

TEST_F(GuiEventTest, CanvasOrderAndClippingDecideWhatIsHit) {
    // A second canvas drawn later covers the panel; a lower order puts it beneath.
    auto* top = MakeCanvas("Overlay", 1);
    auto* sheet = MakeRect("Sheet", top, {0, 0}, {0, 0}, {1000, 400});
    AddImage(sheet);
    host.Step();
    EXPECT_EQ(EventSystem::current->Raycast({175, 175}), sheet->gameObject());
    top->GetComponent<Canvas>()->sortingOrder = -1;
    host.Step();
    EXPECT_EQ(EventSystem::current->Raycast({175, 175}), World::Get().Find("Canvas/Panel/Icon"));
    // Out of the way, so that the clipping checks below depend on the panel alone.
    top->SetActive(false);

    // A clipping panel hides the part of a child outside it, for taps as for drawing.
    auto* panel = World::Get().Find("Canvas/Panel");
    panel->GetComponent<RectTransform>()->clipChildren = true;
    // Runs from x = 100 to 550, but the panel ends at 300. The point (110, 110) is inside both,
    // while (400, 110) is on the child and outside the clip, so it hits nothing.
    auto* wide = MakeRect("Wide", panel, {0, 0}, {0, 0}, {450, 50});
    AddImage(wide);
    host.Step();
    EXPECT_EQ(EventSystem::current->Raycast({110, 110}), wide->gameObject());
    EXPECT_EQ(EventSystem::current->Raycast({400, 110}), nullptr);  // past the panel's right edge
}

TEST_F(GuiEventTest, ButtonTintShowsThePressWhileTheFingerStaysOnIt) {
    auto* rt = MakeRect("Ok", World::Get().Find("Canvas"), {0, 0}, {400, 500}, {200, 100});
    Image* face = AddImage(rt);
    face->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    auto* button = rt->gameObject()->AddComponent<Button>();
    // With no fade the tint changes at once, so the test can compare exact colours after a few
    // steps.
    button->colors.fadeDuration = 0.0f;
    host.Step();
    // Inside the button, which covers 400..600 by 500..600. Two steps follow, to leave a frame for
    // the new state to show after the press is delivered.
    host.PointerDown(0, 450, 550);
    host.Step();
    host.Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(face->tint, button->colors.pressedColor);
    EXPECT_EQ(face->color, Color(0.2f, 0.4f, 0.6f, 1.0f));  // the game's colour stays
    host.PointerMove(0, 900, 1500);                         // slides off
    host.Step();
    host.Step();
    // The finger is still down here: leaving the button is enough to end the pressed look, without
    // waiting for the release.
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
    host.PointerUp(0, 900, 1500);
    host.Step();
    EXPECT_EQ(face->tint, button->colors.normalColor);
}
