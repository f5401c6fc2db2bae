#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Triangle geometry in the model's own space, made in code. Meshes are
// immutable once built and shared through shared_ptr<const Mesh>, so every
// clone of a model draws the same geometry and a renderer can key its GPU
// buffers on the pointer.
//
// Space: left-handed like the whole scene, +X right, +Y up, +Z forward
// (see Camera.h). Units are world units (metres).
// Winding: seen from the side a face's normal points to, its three corners
// run counter-clockwise on screen, which is the GL default front face under
// Camera's left-handed projection. In vector terms cross(b - a, c - a) points
// opposite to the outward normal.
class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      // one per position, unit length
    std::vector<glm::vec2> uvs;          // one per position; (0, 0) bottom-left of a texture
    std::vector<std::uint32_t> indices;  // three per triangle, into positions

    // Smallest axis-aligned box around all positions (both zero when empty).
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    // Centred on the origin with flat-shaded faces.
    static std::shared_ptr<const Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // Along the Y axis, centred on the origin, with capped ends; sides smooth.
    static std::shared_ptr<const Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // In the XZ plane, centred on the origin, facing +Y.
    static std::shared_ptr<const Mesh> Plane(float width = 1.0f, float depth = 1.0f);
    // Centred on the origin; `segments` around Y, `rings` from pole to pole.
    static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
};

}  // namespace engine
