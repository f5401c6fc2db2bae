/*
 * Edits UTF-8 text: while focused, Update applies the frame's editing events to text_, then
 * Refresh copies the result, with any composition, into the label. The caret counts code points
 * but the string is stored in bytes, so edits at the caret convert through ByteOf. SetText and
 * Insert both clean what they are given and cut it to the limit. Taps, selection changes and
 * disabling lead to ActivateInputField or DeactivateInputField, which keep focused_ and the
 * EventSystem's selection in step.
 */
#include "platform/gui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of code point `n` (clamped to the end).
std::size_t ByteOf(const std::string& s, int n) {
    // Each step passes a lead byte and its continuation bytes: in "aéb" (4 bytes) code point 2
    // starts at byte 3. A negative n gives 0.
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}

int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Drops bytes that are not valid UTF-8 and control characters other than a line break.
std::string Clean(std::string_view in, bool keepNewlines) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // The top bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two bytes. 0
        // marks a byte that cannot start a sequence.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + len <= in.size();
        for (int k = 1; ok && k < len; ++k) ok = IsContinuation(static_cast<unsigned char>(in[i + k]));
        if (!ok) {
            // Skips one byte, not the whole expected length, so that a good character after a
            // broken sequence survives: 0xC3 followed by 'A' keeps the 'A'.
            ++i;
            continue;
        }
        // Carriage returns go too: "a\r\nb" becomes "a\nb" when line breaks are kept and "ab" when
        // they are not.
        if (len == 1 && (c < 0x20 || c == 0x7F) && !(keepNewlines && c == '\n')) {
            ++i;
            continue;
        }
        out.append(in.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace

void InputField::SetText(const std::string& utf8) {
    std::string t = Clean(utf8, lineType == LineType::MultiLineNewline);
    if (characterLimit > 0 && CodePoints(t) > characterLimit) t.resize(ByteOf(t, characterLimit));
    const bool changed = t != text_;
    text_ = std::move(t);
    caret_ = CodePoints(text_);
    Refresh();
    // Fired last, so that a handler finds the text, caret and label already in step.
    if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int n) {
    caret_ = std::clamp(n, 0, CodePoints(text_));
    blinkStart_ = Time::unscaledTime;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    // Set before the selection changes, so that an OnSelect arriving from that call returns at the
    // guard above.
    focused_ = true;
    caret_ = CodePoints(text_);
    blinkStart_ = Time::unscaledTime;
    if (EventSystem* es = EventSystem::current; es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    // Update raises this request on each focused frame, so ending the edit has to withdraw it.
    Input::textInputRequested = false;
    if (EventSystem* es = EventSystem::current; es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Insert(const std::string& utf8) {
    std::string add = Clean(utf8, lineType == LineType::MultiLineNewline);
    if (characterLimit > 0) {
        // With a limit of 10 and 8 code points present, a paste of 5 inserts its first 2.
        const int room = characterLimit - CodePoints(text_);
        if (room <= 0) return;
        if (CodePoints(add) > room) add.resize(ByteOf(add, room));
    }
    if (add.empty()) return;
    text_.insert(ByteOf(text_, caret_), add);
    caret_ += CodePoints(add);
    onValueChanged.Invoke(text_);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    for (const EditEvent& e : Input::editEvents()) {
        // Enter or a value-changed handler may have ended the edit; the rest of the frame's events
        // are then dropped.
        if (!focused_) break;
        if (e.kind == EditEvent::Kind::Text) {
            Insert(e.text);
            blinkStart_ = Time::unscaledTime;
            continue;
        }
        const int n = CodePoints(text_);
        switch (e.key) {
            case KeyCode::LeftArrow: caret_ = std::max(caret_ - 1, 0); break;
            case KeyCode::RightArrow: caret_ = std::min(caret_ + 1, n); break;
            case KeyCode::Home: caret_ = 0; break;
            case KeyCode::End: caret_ = n; break;
            case KeyCode::Backspace:
                if (caret_ > 0) {
                    // The code point before the caret can span several bytes, so both of its ends
                    // are converted: for "é", b - a is 2.
                    const std::size_t a = ByteOf(text_, caret_ - 1), b = ByteOf(text_, caret_);
                    text_.erase(a, b - a);
                    --caret_;
                    onValueChanged.Invoke(text_);
                }
                break;
            case KeyCode::Delete:
                if (caret_ < n) {
                    const std::size_t a = ByteOf(text_, caret_), b = ByteOf(text_, caret_ + 1);
                    text_.erase(a, b - a);
                    onValueChanged.Invoke(text_);
                }
                break;
            case KeyCode::Return:
                if (lineType == LineType::MultiLineNewline) Insert("\n");
                else DeactivateInputField();
                break;
            default: break;
        }
        // Restarts the blink, so the caret stays visible while keys are being pressed.
        blinkStart_ = Time::unscaledTime;
    }
    if (focused_) {
        Input::textInputRequested = true;
        if (RectTransform* rt = RectTransform::Of(gameObject())) {
            const Rect r = rt->GetScreenRect();
            Input::textInputRect[0] = r.x;
            Input::textInputRect[1] = r.y;
            Input::textInputRect[2] = r.width;
            Input::textInputRect[3] = r.height;
        }
    }
    Refresh();
}

void InputField::Refresh() {
    const std::string& comp = focused_ ? Input::compositionString() : std::string();
    if (Text* t = textComponent.Get()) {
        std::string shown = text_;
        if (!comp.empty()) shown.insert(ByteOf(shown, caret_), comp);
        t->text = std::move(shown);
        t->supportRichText = false;  // typed angle brackets stay as typed
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && comp.empty());
}

// With caret_ at 3 and the input method's cursor 2 code points into its composition, the caret is
// drawn after 5. The clamp keeps it inside the composition.
int InputField::DisplayCaret() const {
    const int comp = focused_ ? Input::compositionCursor() : 0;
    return caret_ + std::clamp(comp, 0, CodePoints(focused_ ? Input::compositionString() : std::string()));
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0.0f) return true;
    // The caret shows for the first half of each cycle: at 0.85 blinks per second, about 0.59 s on
    // and 0.59 s off, counted from the last edit or caret move.
    const float phase = std::fmod((Time::unscaledTime - blinkStart_) * caretBlinkRate, 1.0f);
    return phase < 0.5f;
}

}  // namespace engine
