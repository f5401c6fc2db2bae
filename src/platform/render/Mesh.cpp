/*
 * Builds the basic shapes as indexed triangles and measures their bounds. Each shape adds vertices
 * through Vertex, which returns their index, and faces through Triangle, which alone converts the
 * winding. Shape code therefore reasons in right-hand order throughout, and indices must not be
 * pushed past Triangle.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Appends a triangle a, b, c given counter-clockwise as seen from outside by
// the right-hand rule, flipped into the scene's left-handed winding.
void Triangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Swapping the last two corners reverses the winding.
    m.indices.insert(m.indices.end(), {a, c, b});
}

// Pushes to all three arrays together, which keeps them the same length and lets one index serve
// them all.
std::uint32_t Vertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// A flat quad from its centre, normal and the two half-edge vectors with
// cross(u, v) along the normal.
void Quad(Mesh& m, const glm::vec3& c, const glm::vec3& n, const glm::vec3& u, const glm::vec3& v) {
    // The corners go round from uv (0, 0), with the texture's x along u and its y along v. They
    // belong to this quad alone, so neighbouring faces keep their own flat normals.
    const auto a = Vertex(m, c - u - v, n, {0, 0});
    const auto b = Vertex(m, c + u - v, n, {1, 0});
    const auto d = Vertex(m, c + u + v, n, {1, 1});
    const auto e = Vertex(m, c - u + v, n, {0, 1});
    Triangle(m, a, b, d);
    Triangle(m, a, d, e);
}

}  // namespace

glm::vec3 Mesh::BoundsMin() const {
    if (positions.empty()) return glm::vec3(0.0f);
    // Starting from a real position, not zero, keeps the box tight for a mesh that does not
    // contain the origin.
    glm::vec3 lo = positions.front();
    for (const auto& p : positions) lo = glm::min(lo, p);
    return lo;
}

glm::vec3 Mesh::BoundsMax() const {
    if (positions.empty()) return glm::vec3(0.0f);
    glm::vec3 hi = positions.front();
    for (const auto& p : positions) hi = glm::max(hi, p);
    return hi;
}

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    // Each u, v pair is picked so that its cross product gives the face normal, here -z x y = +x.
    // Changing one sign turns the face inside out.
    Quad(*m, x, {1, 0, 0}, -z, y);
    Quad(*m, -x, {-1, 0, 0}, z, y);
    Quad(*m, y, {0, 1, 0}, z, x);
    Quad(*m, -y, {0, -1, 0}, x, z);
    Quad(*m, z, {0, 0, 1}, x, y);
    Quad(*m, -z, {0, 0, -1}, -x, y);
    return m;
}

std::shared_ptr<const Mesh> Mesh::Plane(float width, float depth) {
    auto m = std::make_shared<Mesh>();
    // cross(+Z, +X) is +Y, so the texture's x runs along the depth and its y along the width.
    Quad(*m, glm::vec3(0.0f), {0, 1, 0}, {0, 0, depth * 0.5f}, {width * 0.5f, 0, 0});
    return m;
}

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // Side: a seam of doubled vertices so the texture wraps once around.
    for (int i = 0; i <= segments; ++i) {
        const float a = step * static_cast<float>(i);
        const glm::vec3 n(std::cos(a), 0, std::sin(a));
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        Vertex(*m, n * radius + glm::vec3(0, -h, 0), n, {u, 0});
        Vertex(*m, n * radius + glm::vec3(0, h, 0), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column holds a bottom and then a top vertex, so the next column starts two further
        // on. The last segment reaches the doubled column, where u is 1 instead of 0.
        const auto b0 = static_cast<std::uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // Going round from +X towards +Z, cross(along, up) points inwards.
        Triangle(*m, b0, t0, b1);
        Triangle(*m, b1, t0, t1);
    }
    for (float side : {1.0f, -1.0f}) {
        const glm::vec3 n(0, side, 0);
        // The caps get their own vertices, because the side's normals point outwards rather than
        // along the axis.
        const auto centre = Vertex(*m, n * h, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(m->positions.size());
        for (int i = 0; i < segments; ++i) {
            const float a = step * static_cast<float>(i);
            const glm::vec2 c(std::cos(a), std::sin(a));
            // Maps the rim onto the circle inscribed in the texture: angle 0 lands on uv (1, 0.5).
            Vertex(*m, glm::vec3(c.x * radius, side * h, c.y * radius), n, c * 0.5f + 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            const auto p = first + static_cast<std::uint32_t>(i);
            // The rim has no seam, so the last vertex wraps back to the first.
            const auto q = first + static_cast<std::uint32_t>((i + 1) % segments);
            // The rim runs from +X towards +Z, which is clockwise seen from above, so the top cap
            // takes q before p and the bottom cap the reverse.
            if (side > 0) Triangle(*m, centre, q, p);
            else Triangle(*m, centre, p, q);
        }
    }
    return m;
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // Two rings are the least that leave a row between the poles.
    rings = std::max(rings, 2);
    auto m = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = glm::pi<float>() * (1.0f - v);  // from the bottom pole up
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = glm::two_pi<float>() * u;
            const glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            // The direction from the centre has unit length, so it serves as the normal and, times
            // the radius, as the position.
            Vertex(*m, n * radius, n, {u, v});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // With 24 segments a row is 25 vertices, because the seam is doubled. Ring 1, segment
            // 2 gives a = 27, b = 28, c = 52 and d = 53.
            const auto a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const auto b = a + 1, c = a + row, d = a + row + 1;
            // Skip the triangles that collapse onto a pole.
            if (r != 0) Triangle(*m, a, c, b);
            // In the top ring c and d both lie on the pole; in the bottom ring a and b do.
            if (r != rings - 1) Triangle(*m, b, c, d);
        }
    }
    return m;
}

}  // namespace engine
