/*
 * Turns each fan by an angle scaled to frame time, skipping empty references.
 */
#include "ui/FanScript.h"

#include "platform/scene/Time.h"

void FanScript::Update() {
    const float degrees = -rotationSpeed * engine::Time::deltaTime;
    for (auto& fan : fans)
        if (fan) fan->transform.Rotate({0.0f, 0.0f, 1.0f}, degrees);
}
