#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTestScene.h"
#include "backend/headless/HeadlessHost.h"
#include "platform/Input.h"
#include "platform/gui/Button.h"
#include "platform/gui/Dropdown.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"

using namespace engine;
using namespace guitest;

namespace {
struct GuiWidgetsTest : ::testing::Test {
    HeadlessHost host;
    Dropdown* dropdown = nullptr;
    InputField* field = nullptr;
    Text* fieldText = nullptr;
    Image* placeholder = nullptr;
    std::vector<int> changes;
    std::vector<std::string> ends;

    // A language list at the top-left and a feedback field at the bottom of a 1000 x 2000 screen.
    void SetUp() override {
        Screen::SetSize(1000, 2000);
        host.Load([this] {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            auto* canvas = MakeCanvas();
            auto* dd = MakeRect("Language", canvas, {0, 1}, {20, -20}, {400, 100});
            AddImage(dd);
            dropdown = dd->gameObject()->AddComponent<Dropdown>();
            dropdown->options = {{"English", nullptr}, {"Deutsch", nullptr}, {"Français", nullptr}};
            dropdown->captionText =
                MakeRect("Label", dd->gameObject(), {0, 0}, {0, 0}, {400, 100})->gameObject()->AddComponent<Text>();
            // The open list: its own canvas on top, a backdrop over the screen, rows in a column.
            auto* list = GameObject::Create("List", dd->gameObject());
            list->AddComponent<RectTransform>();
            list->AddComponent<Canvas>()->sortingOrder = 5;
            list->AddComponent<Image>()->color = Color::clear();
            auto* item = MakeRect("Item", list, {0, 1}, {20, -200}, {400, 80})->gameObject();
            AddImage(item->GetComponent<RectTransform>());
            item->AddComponent<Button>();
            MakeRect("Text", item, {0, 0}, {0, 0}, {400, 80})->gameObject()->AddComponent<Text>();
            item->SetActive(false);
            list->SetActive(false);
            dropdown->list = list;
            dropdown->itemTemplate = item;
            dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });

            auto* f = MakeRect("Feedback", canvas, {0, 0}, {0, 0}, {1000, 300});
            AddImage(f);
            field = f->gameObject()->AddComponent<InputField>();
            fieldText =
                MakeRect("Text", f->gameObject(), {0, 0}, {0, 0}, {1000, 300})->gameObject()->AddComponent<Text>();
            placeholder = AddImage(MakeRect("Hint", f->gameObject(), {0, 0}, {0, 0}, {10, 10}));
            placeholder->raycastTarget = false;
            field->textComponent = fieldText;
            field->placeholder = placeholder;
            field->onEndEdit.AddListener([this](std::string t) { ends.push_back(std::move(t)); });
        });
        host.Step();
    }

    // Row i of the open list, counted among the list's active rows.
    void TapRow(int i) {
        GameObject* list = dropdown->list.Get();
        ASSERT_TRUE(list->activeInHierarchy());
        // Child 0 is the hidden template; row i is child i + 1.
        const Rect r = list->GetChild(i + 1)->GetComponent<RectTransform>()->GetScreenRect();
        host.Tap(r.x + 5, r.y + 5);
    }
};
}  // namespace

TEST_F(GuiWidgetsTest, DropdownCaptionFollowsTheValueAfterARefresh) {
    EXPECT_EQ(dropdown->captionText->text, "");  // nothing shown before the first refresh
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText->text, "English");
    // Options translated in place show at the next refresh.
    dropdown->options[0].text = "Englisch";
    EXPECT_EQ(dropdown->captionText->text, "English");
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText->text, "Englisch");

    dropdown->SetValue(2);
    EXPECT_EQ(dropdown->captionText->text, "Français");
    dropdown->SetValue(9);  // clamped to the last option, no change
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    dropdown->options.clear();
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText->text, "");
}

TEST_F(GuiWidgetsTest, DropdownListOpensChoosesAndCloses) {
    dropdown->RefreshShownValue();
    ASSERT_TRUE(host.TapObject("Canvas/Language"));
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->list.Get();
    EXPECT_EQ(list->childCount(), 4);  // the template and a row per option
    EXPECT_EQ(list->GetChild(2)->GetComponentInChildren<Text>()->text, "Deutsch");
    // Rows are laid out by the scene; put them apart so each can be tapped.
    for (int i = 1; i < list->childCount(); ++i)
        list->GetChild(i)->GetComponent<RectTransform>()->SetAnchoredPosition({20, -200.0f - 100.0f * i});
    TapRow(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text, "Deutsch");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    host.Step();
    EXPECT_EQ(list->childCount(), 1);  // the rows are gone again

    // A tap beside the options lands on the backdrop and closes the list without a choice.
    ASSERT_TRUE(host.TapObject("Canvas/Language"));
    ASSERT_TRUE(dropdown->IsExpanded());
    host.Tap(900, 1000);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(GuiWidgetsTest, InputFieldEditsAtTheCaret) {
    field->characterLimit = 8;
    EXPECT_TRUE(placeholder->enabled());
    ASSERT_TRUE(host.TapObject("Canvas/Feedback"));
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputRequested);

    host.TypeText("héllo");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(fieldText->text, "héllo");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(field->caretPosition(), 5);

    struct Step {
        KeyCode key;
        const char* text;
        int caret;
    };
    const Step steps[] = {
        {KeyCode::LeftArrow, "héllo", 4}, {KeyCode::Backspace, "hélo", 3}, {KeyCode::Home, "hélo", 0},
        {KeyCode::Backspace, "hélo", 0},  {KeyCode::Delete, "élo", 0},     {KeyCode::RightArrow, "élo", 1},
        {KeyCode::Delete, "éo", 1},       {KeyCode::End, "éo", 2},         {KeyCode::RightArrow, "éo", 2},
        {KeyCode::Delete, "éo", 2},
    };
    for (const Step& s : steps) {
        host.KeyPress(s.key);
        EXPECT_EQ(field->text(), s.text) << static_cast<int>(s.key);
        EXPECT_EQ(field->caretPosition(), s.caret) << static_cast<int>(s.key);
    }

    // An input method's composition shows at the caret but is not text until committed.
    host.KeyPress(KeyCode::Home);
    Input::Composition("にほ", 2);
    host.Step();
    EXPECT_EQ(field->text(), "éo");
    EXPECT_EQ(fieldText->text, "にほéo");
    EXPECT_EQ(field->DisplayCaret(), 2);
    host.TypeText("日本");
    EXPECT_EQ(field->text(), "日本éo");
    EXPECT_EQ(fieldText->text, "日本éo");
    EXPECT_EQ(field->caretPosition(), 2);

    // The limit keeps what fits; control characters and broken bytes are dropped.
    host.TypeText(
        "ab\x01\xff"
        "cdefg");
    EXPECT_EQ(field->text(), "日本abcdéo");
    // Angle brackets stay as typed: the label does not read them as tags.
    EXPECT_FALSE(fieldText->supportRichText);

    // Enter ends a single-line edit.
    host.KeyPress(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputRequested);
    EXPECT_EQ(ends, (std::vector<std::string>{"日本abcdéo"}));
    host.TypeText("x");
    EXPECT_EQ(field->text(), "日本abcdéo");
}

TEST_F(GuiWidgetsTest, InputFieldLosesFocusToATapElsewhere) {
    field->lineType = InputField::LineType::MultiLineNewline;
    ASSERT_TRUE(host.TapObject("Canvas/Feedback"));
    host.TypeText("a");
    host.KeyPress(KeyCode::Return);
    host.TypeText("b");
    EXPECT_EQ(field->text(), "a\nb");
    host.Tap(500, 1500);  // empty screen
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"a\nb"}));
    field->SetText("replaced");
    EXPECT_EQ(fieldText->text, "replaced");
    EXPECT_EQ(ends.size(), 1u);
}
