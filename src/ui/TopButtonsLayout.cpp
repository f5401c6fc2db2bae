/*
 * Styles a row of buttons around one selected index and copies the screen controller's flags onto
 * notification dots. The two jobs are separate: OnValidate works from the lists and colours alone,
 * while UpdateDots polls the controller on enabling and in every frame.
 */
#include "ui/TopButtonsLayout.h"

#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "ui/UIManager.h"

namespace {
// Shows or hides the dot only when it is not already as wanted.
void Show(const engine::Ref<engine::GameObject>& dot, bool shown) {
    if (dot && dot->activeSelf() != shown) dot->SetActive(shown);
}
void Paint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (image) image->color = color;
}
}  // namespace

void TopButtonsLayout::OnValidate() {
    const std::size_t n = buttons.size();
    // The loop uses one index for all three lists, so lists of unequal length leave the whole row
    // untouched.
    if (n == 0 || buttonInsides.size() != n || buttonIcons.size() != n) return;
    for (std::size_t i = 0; i < n; ++i) {
        const bool selected = static_cast<int>(i) == selectedButton;
        if (engine::Image* background = buttons[i]) {
            // The selected button cannot be pressed again, and it is the one whose background
            // image stays enabled.
            if (auto* button = background->GetComponent<engine::Button>()) button->interactable = !selected;
            background->SetEnabled(selected);
        }
        Paint(buttons[i], selected ? selectedButtonColor : normalButtonColor);
        Paint(buttonInsides[i], selected ? selectedButtonColor : normalButtonColor);
        Paint(buttonIcons[i], selected ? selectedIconColor : normalIconColor);
    }
}

void TopButtonsLayout::OnEnable() { UpdateDots(); }

void TopButtonsLayout::Update() { UpdateDots(); }

void TopButtonsLayout::UpdateDots() {
    const UIManager* ui = UIManager::instance;
    // Without a controller the dots keep their last state.
    if (!ui) return;
    Show(upgradeGreen, ui->GetUpgradeGreen());
    Show(gpuGreen, ui->GetGPUGreen());
    Show(powerGreen, ui->GetPowerGreen());
    Show(coolingGreen, ui->GetCoolingGreen());
    Show(powerRed, ui->GetPowerRed());
    Show(coolingRed, ui->GetCoolingRed());
}
