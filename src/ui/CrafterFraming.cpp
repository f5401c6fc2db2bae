/*
 * Eases one angle towards a target chosen each frame from the open tab and the crafting index,
 * then writes it as the object's local rotation.
 */
#include "ui/CrafterFraming.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "crafting/CraftingManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "ui/UIManager.h"

void CrafterFraming::Update() {
    const bool overview = UIManager::instance && UIManager::instance->currentTab == UIManager::BottomTab::Crafting &&
                          CraftingManager::instance && CraftingManager::instance->CurrentCraftingIndex() < 0;
    const float target = overview ? overviewTurn : 0.0f;
    // The clamp stops a long frame from overshooting: 0.3 s at speed 5 gives 1.5, cut to 1.
    turn += (target - turn) * std::clamp(engine::Time::deltaTime * turnSpeed, 0.0f, 1.0f);
    transform().localRotation = glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f));
}
