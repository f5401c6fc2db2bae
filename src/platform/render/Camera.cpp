/*
 * Turns a camera's pose and lens settings into matrices, and converts between world points and
 * screen pixels in both directions. Both directions share fieldOfView, aspect() and the pixel
 * size, so they stay consistent when the target changes. Drawing itself is handed to one renderer
 * shared by all cameras.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Screen.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {
// Being a local static, it is constructed on first use, so Install works however early it is
// called.
Camera::Renderer& InstalledRenderer() {
    static Camera::Renderer r;
    return r;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : ActiveComponentsInScene<Camera>())
        if (c->enabled() && !c->targetTexture) return c;
    return nullptr;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The inverse of the pose: first move the camera to the origin, then undo its rotation. The
    // conjugate inverts the rotation only while the quaternion is unit length.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has w = 0 and cannot be divided through.
    if (clip.w == 0.0f) return {0.0f, 0.0f, view.z};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels: on an 800 pixel wide target, ndc.x = 0.5 gives 600.
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // At least 1, so an empty target does not divide by zero.
    const float w = static_cast<float>(std::max(pixelWidth(), 1));
    const float h = static_cast<float>(std::max(pixelHeight(), 1));
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The point through which the ray passes at 1 m depth in camera space.
    const glm::vec3 atOne(((screen.x / w) * 2.0f - 1.0f) * halfHeight * aspect(),
                          ((screen.y / h) * 2.0f - 1.0f) * halfHeight, 1.0f);
    const Transform& t = transform();
    const glm::quat r = t.rotation();
    // atOne has z = 1, so scaling it by nearClipPlane lands exactly on the near plane. It must not
    // be normalized before that, as only its depth is 1, not its length.
    return {t.position() + r * (atOne * nearClipPlane), glm::normalize(r * atOne)};
}

void Camera::Render() {
    if (InstalledRenderer()) InstalledRenderer()(*this);
    else if (targetTexture) targetTexture->Fill(clearColor);
}

void Camera::Install(Renderer renderer) { InstalledRenderer() = std::move(renderer); }

}  // namespace engine
