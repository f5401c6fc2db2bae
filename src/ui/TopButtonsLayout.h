#pragma once
#include <vector>

#include "platform/gui/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace engine {
class Image;
}

// The row of sub-tab buttons at the top of the Upgrade screen: keeps the
// sub-tabs' notification dots in step with the screen controller's flags.
// The row's look (which button shows as selected) is fixed when the scene is
// made, by OnValidate.
class TopButtonsLayout : public engine::Behaviour<TopButtonsLayout> {
public:
    // One element per sub-tab button: its background, its inner face, its icon.
    std::vector<engine::Ref<engine::Image>> buttons;
    std::vector<engine::Ref<engine::Image>> buttonInsides;
    std::vector<engine::Ref<engine::Image>> buttonIcons;
    engine::Color selectedIconColor;
    engine::Color normalIconColor;
    engine::Color selectedButtonColor;
    engine::Color normalButtonColor;
    int selectedButton = 0;
    engine::Ref<engine::GameObject> powerRed;
    engine::Ref<engine::GameObject> coolingRed;
    engine::Ref<engine::GameObject> gpuGreen;
    engine::Ref<engine::GameObject> powerGreen;
    engine::Ref<engine::GameObject> coolingGreen;
    engine::Ref<engine::GameObject> upgradeGreen;

    // Styles the row for `selectedButton`: for the scene's author (the
    // content builder), never called while the game runs.
    void OnValidate();

    void OnEnable() override;
    void Update() override;

private:
    void UpdateDots();
};
