/*
 * Keeps a chosen index within the options and shows them as a list of cloned rows. Show() builds
 * the rows from the template, a row's click goes through SetValue() and then Hide(), and Hide()
 * destroys the rows again, so changes to the options appear at the next opening.
 */
#include "platform/gui/Dropdown.h"

#include <algorithm>

#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"

namespace engine {

void Dropdown::Select(int index, bool notify) {
    const int count = static_cast<int>(options.size());
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, which also avoids a
    // clamp with its upper bound below its lower one.
    const int v = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    const bool changed = v != value_;
    value_ = v;
    // Refreshed even when the index is unchanged, since the option's text may differ, and before
    // listeners run, so they see the new caption.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) { Select(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Select(v, false); }

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get()) {
        const int count = static_cast<int>(options.size());
        caption->text = value_ >= 0 && value_ < count ? options[value_].text : "";
    }
}

bool Dropdown::IsExpanded() const { return list && list->activeSelf(); }

void Dropdown::Show() {
    if (!IsInteractable() || !list || IsExpanded()) return;
    for (auto& r : rows_)
        if (r) Destroy(r.Get());
    rows_.clear();
    if (GameObject* tpl = itemTemplate.Get()) {
        for (int i = 0; i < static_cast<int>(options.size()); ++i) {
            GameObject* row = Instantiate(tpl, tpl->parent());
            row->name = "Item " + std::to_string(i);
            if (Text* label = row->GetComponentInChildren<Text>(true)) label->text = options[i].text;
            if (options[i].image)
                for (Image* img : row->GetComponents<Image>()) img->sprite = options[i].image;
            if (Button* b = row->GetComponentInChildren<Button>(true)) {
                // The listener holds a Ref instead of a raw pointer, so a click after the dropdown
                // is gone does nothing.
                Ref<Dropdown> self(this);
                b->onClick.AddListener([self, i] {
                    if (Dropdown* d = self.Get()) {
                        d->SetValue(i);
                        // This destroys the row whose click is still running, which relies on
                        // destruction waiting until the end of the frame.
                        d->Hide();
                    }
                });
            }
            row->SetActive(true);
            rows_.emplace_back(row);
        }
    }
    list->SetActive(true);
}

void Dropdown::Hide() {
    for (auto& r : rows_)
        if (r) Destroy(r.Get());
    rows_.clear();
    if (list) list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    // Clicks on the open list's backdrop bubble up to here and close it.
    if (IsExpanded()) Hide();
    else Show();
}

}  // namespace engine
