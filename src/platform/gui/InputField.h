#pragma once
#include <string>

#include "platform/gui/PointerEvents.h"
#include "platform/gui/Selectable.h"
#include "platform/scene/Event.h"

namespace engine {

class Text;
class Graphic;

// An editable text. A tap focuses it (the host then starts text input, see
// Input::textInputRequested); a tap elsewhere, or Enter on a single-line
// field, ends the edit and fires onEndEdit.
//
// While focused it takes the frame's editing events: committed text is
// inserted at the caret (up to characterLimit code points, 0 = no limit),
// Left/Right move the caret by a code point, Home/End to the ends, Backspace
// and Delete remove the code point before/after it, Enter inserts a line
// break in a multi-line field. Text being composed by an input method is
// shown at the caret but is not part of `text` until committed.
//
// Drawing: the field writes textComponent->text every frame (the text with
// any composition at the caret); the renderer draws the caret after
// DisplayCaret() code points of that text while isFocused() and the blink
// is on (caretVisible()). The placeholder is shown only while the text is
// empty and nothing is being composed.
class InputField : public Behaviour<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    float caretBlinkRate = 0.85f;  // blinks per second
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to characterLimit); the caret goes to the end.
    void SetText(const std::string& utf8);
    // The caret, in code points from the start of text().
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int codePoints);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    int DisplayCaret() const;
    bool caretVisible() const;

    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Insert(const std::string& utf8);
    void Refresh();
    bool focused_ = false;
    std::string text_;
    int caret_ = 0;
    float blinkStart_ = 0.0f;
};

}  // namespace engine
