#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Ray.h"
#include "platform/gui/Color.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace engine {

// Scene conventions, the same for every render component:
// - World and local spaces are left-handed: +X right, +Y up, +Z forward.
//   Transform::forward() is +Z; a camera looks along its object's +Z with
//   its +Y up and its +X to the screen's right.
// - Units are metres; angles in the scene's data are degrees (Euler order
//   as in Transform: z, then x, then y). A positive turn about X tips the
//   view down, a positive turn about Y turns it to the right.
// - Screen points are pixels with the origin at the bottom left, y up
//   (as engine::Screen); colours are engine::Color, drawn as authored.
//
// A perspective camera. Its pose is its object's world position and
// rotation (scale is ignored). It draws to the screen, or, with a
// `targetTexture`, into that texture when Render() is called.
class Camera : public Behaviour<Camera> {
public:
    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;    // metres in front of the camera
    float farClipPlane = 1000.0f;  // metres in front of the camera
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;

    // The camera that draws the room: the first camera, in scene order
    // (roots in order, depth first), that is enabled, on an active object
    // and has no target texture. Null when there is none.
    static Camera* main();

    // Size of what the camera draws: its target texture, else the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to camera space: camera at the origin, looking along +Z.
    glm::mat4 ViewMatrix() const;
    // Camera space to GL clip space (depth -1 at near, +1 at far). Keeps
    // +X right and +Y up, so front faces stay counter-clockwise (Mesh.h).
    glm::mat4 ProjectionMatrix() const;

    // x, y: screen pixels; z: distance in metres in front of the camera
    // along its forward axis (0 or less: the point is behind it, and x, y
    // mean nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near plane through a screen point (pixels). Its
    // origin lies on the near plane; its direction is unit length.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // Renders the camera now. With a renderer installed (the window host
    // does) that renderer draws the scene; without one the target texture,
    // if any, is filled with the clear colour, so code that reads it back
    // works on the test host.
    void Render();
    using Renderer = std::function<void(Camera&)>;
    static void Install(Renderer renderer);  // empty: none
};

}  // namespace engine
