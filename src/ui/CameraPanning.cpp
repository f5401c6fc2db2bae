/*
 * Fills in the room's camera poses as constants and publishes them through a static pointer, which
 * the screen controller reads when it picks a camera target.
 */
#include "ui/CameraPanning.h"

CameraPanning* CameraPanning::instance = nullptr;

void CameraPanning::Awake() {
    instance = this;
    normalAngle = {0.0f, 0.0f, 0.0f};
    craftingAngle = {13.5f, -16.5f, 3.0f};
    normalPosition = {-7.0f, 2.05f, -9.3f};
    craftingPosition = {-8.75f, 3.13f, -5.95f};
    premiumLerpOffsets = {
        {-10.28f, 1.85f, -4.71f}, {-9.97f, 2.22f, -3.76f},  {-11.32f, 2.04f, -3.47f},
        {-11.42f, 2.04f, -2.54f}, {-10.66f, 2.71f, -2.48f},
    };
    // The station rotation as the room was authored, to single precision.
    premiumRotationOffsets.assign(5, glm::vec3(15.289998f, 343.5f, 5.239995f));
}

void CameraPanning::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer instance that has already
    // taken over stays published.
    if (instance == this) instance = nullptr;
}
