#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/PointerEvents.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/Sprite.h"
#include "platform/scene/Event.h"

namespace engine {

class Text;
class GameObject;

// A control that shows the chosen option in its caption and, when clicked,
// opens a list of its options.
//
// Scene layout it expects: `list` is a hidden object under the dropdown;
// while it is shown it should cover the screen with a raycast target (for
// example a Canvas of a higher sortingOrder with a transparent Image), so
// that a tap outside the options lands on it and closes the list. Under it,
// `itemTemplate` is a hidden row with a Button and a Text among its
// children; opening the list clones it once per option, in order, next to
// itself. A click on a row chooses that option and closes the list.
class Dropdown : public Behaviour<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<GameObject> list;
    Ref<GameObject> itemTemplate;
    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; fires onValueChanged when it changes, and refreshes the caption.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    // Shows the chosen option's text in the caption ("" when there are no options).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;

    void OnPointerClick(PointerEventData& e) override;

private:
    void Select(int index, bool notify);
    int value_ = 0;
    std::vector<Ref<GameObject>> rows_;
};

}  // namespace engine
