/*
 * Draws the active scene's meshes and particles with OpenGL. Draw first calls Gather, which
 * collects the lights and puts opaque renderers into merge groups by texture, light mask and
 * recent movement; a still group keeps its buffers until a member changes. DrawStill then draws
 * the still groups, and DrawChanging adds the moving groups, blended surfaces and particles on
 * top, relying on the depth left before it. In the layered mode the still picture lives in its own
 * target and is redrawn only when its key or groups change. Init must succeed before the first
 * Draw.
 */
#include "backend/sdl/RoomPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <glm/gtc/type_ptr.hpp>

#include "backend/sdl/GlTextures.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/GameObject.h"

namespace engine {

// One vertex of the room's buffers; a single mesh leaves the colours unused.
struct RoomVertex {
    // 15 floats in a row. GeometryVertex and Build fill them with brace lists in this member
    // order, so a reorder has to change both.
    float position[3], normal[3], uv[2], color[4], emission[3];
};

namespace {
// Merged draws carry their colours and world-space geometry in the vertices;
// a renderer drawn on its own sets the same inputs as constants and its pose
// in uModel.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aEmission;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
invariant gl_Position;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProj * world;
}
)";

// Ambient light plus each light's diffuse and highlight scales the base colour, and emission is
// added unlit. Directions point the way the light travels, hence the minus sign. A point light
// fades with the square of k: at range 10 and distance 5, k is 0.5 and the light counts a quarter.
// The range is a divisor, which is why Gather drops lights whose range is not above zero. The
// array sizes here must hold as many lights as Gather admits.
const char* kLitFragment = R"(
const int MAX_DIR = 4;
const int MAX_POINT = 16;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTex;
uniform vec3 uEye;
uniform float uAmbient;
uniform int uDirCount;
uniform vec3 uDirDirection[MAX_DIR];
uniform vec3 uDirColor[MAX_DIR];
uniform int uPointCount;
uniform vec3 uPointPosition[MAX_POINT];
uniform vec3 uPointColor[MAX_POINT];
uniform float uPointRange[MAX_POINT];
out vec4 fragColor;
vec3 shade(vec3 n, vec3 toLight, vec3 toEye, vec3 light) {
    float diffuse = max(dot(n, toLight), 0.0);
    // The 32nd power by squaring: far cheaper than pow on a software rasterizer.
    float h = max(dot(n, normalize(toLight + toEye)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    float highlight = diffuse > 0.0 ? h * 0.25 : 0.0;
    return light * (diffuse + highlight);
}
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uEye - vWorld);
    vec3 light = vec3(uAmbient);
    for (int i = 0; i < uDirCount; ++i)
        light += shade(n, -uDirDirection[i], toEye, uDirColor[i]);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPosition[i] - vWorld;
        float dist = length(d);
        float k = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        if (k > 0.0) light += shade(n, d / max(dist, 1e-4), toEye, uPointColor[i] * k * k);
    }
    vec4 base = vColor * texture(uTex, vUv);
    fragColor = vec4(light * base.rgb + vEmission, base.a);
}
)";

// The opaque geometry's depth alone, laid down first so that the lit pass
// shades every pixel once. The vertex stage is the lit one (invariant), so
// both passes agree on every depth.
const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// Spreads each particle into a square that faces the camera, using the camera's right and up axes.
// The size is the full side: with size 2, corner x = -1 moves one world unit against uRight.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec3 aCorner;  // x, y in -1..1; z the size
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCenter + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * aCorner.z);
    vCorner = aCorner.xy;
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Turns the square into a soft disc: full alpha up to radius 0.55, fading to nothing at 1. The
// square's corners lie at about 1.41 and are discarded.
const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

// These must match the layout locations in kLitVertex. Merged buffers feed them from arrays,
// blended draws from constants.
constexpr int kColor = 3, kEmission = 4;

// An attribute of a vertex buffer: location, float count, offset in bytes.
struct Attribute {
    unsigned location;
    int size;
    std::size_t offset;
};

// Binds `vbo` (and `ibo` when not 0) to `vao` and lays the float attributes out in it.
void SetUpVertexArray(unsigned vao, unsigned vbo, unsigned ibo, std::size_t stride,
                      std::initializer_list<Attribute> attributes) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The element buffer binding is recorded in the bound vertex array, so this has to come after
    // glBindVertexArray. The array buffer is instead captured by each glVertexAttribPointer call
    // below.
    if (ibo) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<void*>(a.offset));
    }
    glBindVertexArray(0);
}

constexpr Attribute kGeometry[] = {{0, 3, offsetof(RoomVertex, position)},
                                   {1, 3, offsetof(RoomVertex, normal)},
                                   {2, 2, offsetof(RoomVertex, uv)}};

glm::vec3 ColorOf(const Light& l) { return glm::vec3(l.color.r, l.color.g, l.color.b) * l.intensity; }

// Whether a sphere of light reaches a box: the box's nearest point is inside it.
bool Reaches(const glm::vec3& light, float range, const glm::vec3& lo, const glm::vec3& hi) {
    // For a light at x = 5 and a box ending at x = 2 on the same axis, the nearest point is 3
    // away: range 4 reaches it, range 3 just fails because the test is strict. A light inside the
    // box is its own nearest point, at distance 0.
    const glm::vec3 nearest = glm::clamp(light, lo, hi);
    const glm::vec3 d = nearest - light;
    return glm::dot(d, d) < range * range;
}

// The world box around a model box under `model`.
void WorldBox(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi, glm::vec3& outLo, glm::vec3& outHi) {
    // Moves the centre as a point and sums the absolute matrix columns scaled by the half extents,
    // which avoids transforming eight corners. Half extents (1, 2, 3) turned 90 degrees about z
    // become (2, 1, 3). For other angles the result may be larger than the turned box but still
    // contains it.
    const glm::vec3 c = glm::vec3(model * glm::vec4((lo + hi) * 0.5f, 1.0f));
    const glm::vec3 e = (hi - lo) * 0.5f;
    const glm::mat3 m(model);
    const glm::vec3 r = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
    outLo = c - r;
    outHi = c + r;
}

glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Triangles whose indices all lie inside the mesh; a broken mesh draws what is whole of it.
template <class Emit>
void ForEachTriangle(const Mesh& mesh, Emit emit) {
    const std::size_t n = mesh.positions.size();
    // A leftover of one or two indices is ignored: 7 indices give the triangles at 0 and 3.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a < n && b < n && c < n) emit(a, b, c);
    }
}

// Fills gaps in the mesh: a missing normal points up and a missing uv is (0, 0). The white colour
// and black emission are placeholders, which Build overwrites and the vertex array made for Upload
// does not read.
RoomVertex GeometryVertex(const Mesh& mesh, std::size_t i) {
    const glm::vec3 p = mesh.positions[i];
    const glm::vec3 nn = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    return {{p.x, p.y, p.z}, {nn.x, nn.y, nn.z}, {uv.x, uv.y}, {1, 1, 1, 1}, {0, 0, 0}};
}
}  // namespace

// Resetting to zero names makes a second call do nothing and lets Fill create the objects afresh.
void RoomPass::Release(Buffers& b) {
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.ibo) glDeleteBuffers(1, &b.ibo);
    b = {};
}

// Deletes GL objects, so the context that made them must still be current here.
RoomPass::~RoomPass() {
    for (auto& [key, m] : meshes_) Release(m.buffers);
    for (auto& [key, m] : merged_) Release(m.buffers);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
}

bool RoomPass::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment)) {
        error = "room shader: " + lit_.error();
        return false;
    }
    if (!depth_.Build(kLitVertex, kDepthFragment)) {
        error = "depth shader: " + depth_.error();
        return false;
    }
    if (!particles_.Build(kParticleVertex, kParticleFragment)) {
        error = "particle shader: " + particles_.error();
        return false;
    }
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    // Ten floats per vertex: centre (3), corner and size (3), colour (4). DrawParticles writes
    // them in the same order.
    SetUpVertexArray(particleVao_, particleVbo_, 0, 10 * sizeof(float),
                     {{0, 3, 0}, {1, 3, 3 * sizeof(float)}, {2, 4, 6 * sizeof(float)}});
    // UseLights sets these again for every change of light mask, so their locations are looked up
    // once here.
    uPointCount_ = lit_.Uniform("uPointCount");
    uPointPosition_ = lit_.Uniform("uPointPosition");
    uPointColor_ = lit_.Uniform("uPointColor");
    uPointRange_ = lit_.Uniform("uPointRange");
    return true;
}

RoomPass::GpuMesh* RoomPass::Find(const std::shared_ptr<const Mesh>& mesh) {
    // A new entry holds an empty weak reference, so it also takes the branch below. Bounds are
    // read once per mesh object. The GL buffers of an earlier mesh at this address are kept and
    // refilled by the next Upload.
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a freed one is a different mesh.
    if (g.mesh.lock() != mesh) {
        g.mesh = mesh;
        g.bounds = {mesh->BoundsMin(), mesh->BoundsMax()};
        g.uploaded = false;
    }
    return &g;
}

// Takes the indices from indices_, which the caller must have filled first. `coloured` matters
// only when the vertex array is created, so one Buffers has to be used with the same choice
// throughout.
void RoomPass::Fill(Buffers& b, bool coloured, const std::vector<RoomVertex>& vertices, GLenum usage) {
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        // Without colours in the vertices the two inputs come from constants.
        if (coloured)
            SetUpVertexArray(b.vao, b.vbo, b.ibo, sizeof(RoomVertex),
                             {kGeometry[0],
                              kGeometry[1],
                              kGeometry[2],
                              {kColor, 4, offsetof(RoomVertex, color)},
                              {kEmission, 3, offsetof(RoomVertex, emission)}});
        else SetUpVertexArray(b.vao, b.vbo, b.ibo, sizeof(RoomVertex), {kGeometry[0], kGeometry[1], kGeometry[2]});
    }
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RoomVertex)), vertices.data(),
                 usage);
    // The index buffer is reached through its vertex array, so that must be bound before the
    // upload below.
    glBindVertexArray(b.vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), usage);
    glBindVertexArray(0);
    b.indexCount = static_cast<int>(indices_.size());
}

// Keeps the vertices in model space; the pose comes from uModel when the mesh is drawn. Indices
// outside the mesh are dropped by ForEachTriangle, so indexCount can end up 0 and the draw is then
// skipped.
void RoomPass::Upload(GpuMesh& g, const Mesh& mesh) {
    std::vector<RoomVertex> v;
    v.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) v.push_back(GeometryVertex(mesh, i));
    indices_.clear();
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices_.insert(indices_.end(), {a, b, c});
    });
    Fill(g.buffers, false, v, GL_STATIC_DRAW);
    g.uploaded = true;
}

// Bakes poses and material colours into one vertex buffer, so the whole group can be drawn with an
// identity model matrix. merged.meshes is filled in the order of `items`, the same order as the
// group's members, because Gather compares the two by index.
void RoomPass::Build(Merged& merged, const std::vector<const Item*>& items, bool moving) {
    merged.meshes.clear();
    std::vector<RoomVertex> v;
    indices_.clear();
    for (const Item* it : items) {
        const Mesh& mesh = *it->mesh;
        merged.meshes.push_back(it->renderer->mesh);
        const Material& m = it->renderer->material;
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
        // Their length may change, and the fragment shader normalizes them.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it->model)));
        // Indices restart at 0 in each mesh, so they are shifted by the vertices already added:
        // after a mesh of 24 vertices, index 5 of the next becomes 29.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            RoomVertex r = GeometryVertex(mesh, i);
            const glm::vec3 p = glm::vec3(it->model * glm::vec4(mesh.positions[i], 1.0f));
            const glm::vec3 n = normal * glm::vec3(r.normal[0], r.normal[1], r.normal[2]);
            const Color& e = m.emissionColor;
            r = {{p.x, p.y, p.z},
                 {n.x, n.y, n.z},
                 {r.uv[0], r.uv[1]},
                 {m.color.r, m.color.g, m.color.b, m.color.a},
                 {e.r, e.g, e.b}};
            v.push_back(r);
        }
        // A mirrored pose turns the triangles around; keep them facing out.
        const bool mirrored = glm::determinant(glm::mat3(it->model)) < 0.0f;
        ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            if (mirrored) std::swap(b, c);
            indices_.insert(indices_.end(), {base + a, base + b, base + c});
        });
    }
    Fill(merged.buffers, true, v, moving ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    if (!moving) ++stats_.rebuilt;
}

// Frees the buffers of meshes that no longer exist and forgets renderers that have dropped out of
// the scene. With frame_ at 10, an entry seen in frame 9 stays and one seen in frame 8 goes.
// Forgetting costs nothing, since Gather restarts the count after a gap anyway.
void RoomPass::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second.buffers);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = settle_.begin(); it != settle_.end();)
        it = it->second.seenFrame < frame_ - 1 ? settle_.erase(it) : std::next(it);
}

// Packs the chosen lights into the front of the uniform arrays: bits 101 put points 0 and 2 in
// slots 0 and 1 with a count of 2. The lit program must be in use, and the same mask twice in a
// row uploads nothing.
void RoomPass::UseLights(std::uint32_t bits) {
    if (bits == loadedLights_) return;
    loadedLights_ = bits;
    glm::vec3 position[kMaxPoint], color[kMaxPoint];
    float range[kMaxPoint];
    int n = 0;
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (bits >> i & 1u) {
            position[n] = points_[i].position;
            color[n] = points_[i].color;
            range[n++] = points_[i].range;
        }
    glUniform1i(uPointCount_, n);
    if (!n) return;
    glUniform3fv(uPointPosition_, n, glm::value_ptr(position[0]));
    glUniform3fv(uPointColor_, n, glm::value_ptr(color[0]));
    glUniform1fv(uPointRange_, n, range);
}

void RoomPass::Gather(const Camera& camera) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    dir_ = {};
    points_.clear();
    for (Light* l : ActiveComponentsInScene<Light>()) {
        if (!l->enabled() || l->intensity <= 0.0f) continue;
        // Lights are taken in scene order until the limit for their kind is reached; later ones
        // are left out for this frame.
        if (l->type == LightType::Directional && dir_.count < kMaxDirectional) {
            dir_.direction[dir_.count] = glm::normalize(l->transform().forward());
            // The count goes up only here, after the direction was stored, so both land in the
            // same slot.
            dir_.color[dir_.count++] = ColorOf(*l);
        } else if (l->type == LightType::Point && points_.size() < kMaxPoint && l->range > 0.0f) {
            points_.push_back({l->transform().position(), ColorOf(*l), l->range});
        }
    }

    items_.clear();
    for (MeshRenderer* r : ActiveComponentsInScene<MeshRenderer>()) {
        if (!r->IsVisible()) continue;
        Item it{r, r->mesh.get(), Find(r->mesh), r->transform().LocalToWorld(), 0.0f, 0u};
        // Distance of the object's origin along the view direction, not to its nearest surface;
        // negative behind the camera.
        it.depth = glm::dot(glm::vec3(it.model[3]) - eye, forward);
        glm::vec3 lo, hi;
        WorldBox(it.model, it.gpu->bounds.lo, it.gpu->bounds.hi, lo, hi);
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (Reaches(points_[i].position, points_[i].range, lo, hi)) it.lights |= 1u << i;
        items_.push_back(it);
    }

    // The opaque renderers in merge groups, in scene order; those that moved
    // lately in groups of their own, rebuilt every frame.
    blended_.clear();
    // The groups and blended_ point into items_, so it must be complete by now and must not grow
    // until the frame is drawn.
    std::unordered_map<MergeKey, std::vector<const Item*>, KeyHash> groups;
    for (const Item& it : items_) {
        Settle& s = settle_[it.renderer];
        // Counts consecutive frames with an unchanged pose. A first sight, a skipped frame or a
        // move gives 0, and the renderer stays in a moving group until the count reaches
        // kSettleFrames. This keeps an object in motion from forcing the still layer to be redrawn
        // every frame.
        s.frames = s.seenFrame == frame_ - 1 && s.model == it.model ? s.frames + 1 : 0;
        s.model = it.model;
        s.seenFrame = frame_;
        const Material& m = it.renderer->material;
        if (m.color.a < 1.0f) blended_.push_back(&it);
        else groups[{m.texture.get(), it.lights, s.frames < kSettleFrames}].push_back(&it);
    }
    // Blending depends on order, so the farthest surface must be drawn first.
    std::sort(blended_.begin(), blended_.end(), [](const Item* a, const Item* b) { return a->depth > b->depth; });

    still_.clear();
    moving_.clear();
    for (auto& [key, members] : groups) {
        // An existing group is found with its buffers and member list intact, which is what makes
        // the comparison below possible.
        auto [at, created] = merged_.try_emplace(key);
        Merged& m = at->second;
        m.usedFrame = frame_;
        // Moving groups are rebuilt each time. A still one is kept only if its members match in
        // number, order, mesh, pose and colours, since all of these are baked into its vertices.
        bool same = !key.moving && !created && m.members.size() == members.size();
        for (std::size_t i = 0; same && i < members.size(); ++i) {
            const Item& it = *members[i];
            const Material& mat = it.renderer->material;
            // A live old mesh at the same address is the same mesh.
            same = m.members[i] == Member{it.renderer, it.mesh, it.model, Rgba(mat.color), Rgb(mat.emissionColor)} &&
                   !m.meshes[i].expired();
        }
        if (!same) {
            m.members.clear();
            for (const Item* it : members) {
                const Material& mat = it->renderer->material;
                m.members.push_back({it->renderer, it->mesh, it->model, Rgba(mat.color), Rgb(mat.emissionColor)});
            }
            Build(m, members, key.moving);
            if (!key.moving) stillChanged_ = true;
        }
        // A group sorts by its nearest member. It has at least one, because groups come into being
        // through push_back.
        float nearest = members.front()->depth;
        for (const Item* it : members) nearest = std::min(nearest, it->depth);
        if (m.buffers.indexCount > 0)
            (key.moving ? moving_ : still_)
                .push_back({nearest, &m, textures_.Get(members.front()->renderer->material.texture), key.lights});
    }
    // Drops groups that got no members this frame. The draws just listed point only at groups
    // stamped with the current frame, so their pointers survive this.
    for (auto it = merged_.begin(); it != merged_.end();) {
        if (it->second.usedFrame != frame_) {
            // Without this the kept still layer would go on showing objects that have left the
            // group, for example one that has begun to move.
            if (!it->first.moving) stillChanged_ = true;
            Release(it->second.buffers);
            it = merged_.erase(it);
        } else {
            ++it;
        }
    }
    // Near groups fill the depth buffer first, so more of what lies behind them fails the depth
    // test before it is shaded.
    auto nearFirst = [](const MergedDraw& a, const MergedDraw& b) { return a.depth < b.depth; };
    std::sort(still_.begin(), still_.end(), nearFirst);
    std::sort(moving_.begin(), moving_.end(), nearFirst);
}

void RoomPass::UseLit(const Camera& camera, const glm::mat4& viewProj) {
    const glm::vec3 eye = camera.transform().position();
    lit_.Use();
    // Forces the next UseLights to upload. The lights behind a mask can have moved since the last
    // frame even if the mask is equal.
    loadedLights_ = ~0u;
    glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(lit_.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform1f(lit_.Uniform("uAmbient"), kAmbient);
    glUniform1i(lit_.Uniform("uTex"), 0);
    glUniform1i(lit_.Uniform("uDirCount"), dir_.count);
    if (dir_.count) {
        glUniform3fv(lit_.Uniform("uDirDirection"), dir_.count, glm::value_ptr(dir_.direction[0]));
        glUniform3fv(lit_.Uniform("uDirColor"), dir_.count, glm::value_ptr(dir_.color[0]));
    }
    // Merged vertices are already in world space.
    SetPose(lit_, glm::mat4(1.0f));
    glActiveTexture(GL_TEXTURE0);
}

void RoomPass::SetPose(const GlProgram& program, const glm::mat4& model) {
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
}

void RoomPass::DrawMerged(const std::vector<MergedDraw>& draws) {
    for (const MergedDraw& d : draws) {
        UseLights(d.lights);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        glBindVertexArray(d.merged->buffers.vao);
        glDrawElements(GL_TRIANGLES, d.merged->buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.merged;
    }
}

void RoomPass::DrawStill(const Camera& camera, const glm::mat4& viewProj) {
    const Color& clear = camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear obeys the depth mask, so writing has to be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    // Depth first, near to far, so the lit pass shades each pixel once.
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    SetPose(depth_, glm::mat4(1.0f));
    glDepthFunc(GL_LESS);
    // Colour writes go off only after the clear, which they would otherwise block, and come back
    // before the lit pass.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const MergedDraw& d : still_) {
        glBindVertexArray(d.merged->buffers.vao);
        glDrawElements(GL_TRIANGLES, d.merged->buffers.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The lit pass meets its own depths again, and GL_LESS would reject every one of them.
    glDepthFunc(GL_LEQUAL);
    UseLit(camera, viewProj);
    DrawMerged(still_);
}

// Draws over the depth and colour that DrawStill left or that Draw copied in, so it clears
// nothing. Moving groups get no depth pass of their own.
void RoomPass::DrawChanging(const Camera& camera, const glm::mat4& viewProj) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    UseLit(camera, viewProj);
    DrawMerged(moving_);

    // Blended surfaces, far to near, each on its own.
    glEnable(GL_BLEND);
    // Colour mixes by source alpha, while the target's alpha is left as it was: at alpha 0.25 the
    // result is a quarter source and three quarters background.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Blended surfaces and particles are still tested against the opaque depth but do not write
    // theirs, so they cannot cut holes in one another.
    glDepthMask(GL_FALSE);
    for (const Item* it : blended_) {
        // Only blended renderers are drawn from a mesh's own buffers, so the upload waits until
        // one is needed.
        if (!it->gpu->uploaded) Upload(*it->gpu, *it->mesh);
        if (it->gpu->buffers.indexCount == 0) continue;
        const Material& m = it->renderer->material;
        // A mirrored object turns its triangles around.
        glFrontFace(glm::determinant(glm::mat3(it->model)) < 0.0f ? GL_CW : GL_CCW);
        SetPose(lit_, it->model);
        // This vertex array leaves the colour and emission arrays off, so the shader reads these
        // constants instead.
        glVertexAttrib4f(kColor, m.color.r, m.color.g, m.color.b, m.color.a);
        glVertexAttrib3f(kEmission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
        UseLights(it->lights);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
        glBindVertexArray(it->gpu->buffers.vao);
        glDrawElements(GL_TRIANGLES, it->gpu->buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.single;
    }
    glFrontFace(GL_CCW);
    DrawParticles(camera.ViewMatrix(), camera.ProjectionMatrix());
    // Particles needed the mask off too. It is restored last so that later clears and draws can
    // write depth.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Lists what the still picture depends on besides its groups, whose changes arrive through
// stillChanged_. There are 25 fixed floats, 6 per directional light and 7 per point light, so one
// directional and two point lights give 45. The viewport's x and y are absent because the layer
// starts at (0, 0) and is placed by the final blit.
std::vector<float> RoomPass::StillKey(const Camera& camera, const glm::mat4& viewProj,
                                      const Viewport& viewport) const {
    std::vector<float> key(glm::value_ptr(viewProj), glm::value_ptr(viewProj) + 16);
    const glm::vec3 eye = camera.transform().position();
    const Color& c = camera.clearColor;
    key.insert(key.end(), {eye.x, eye.y, eye.z, c.r, c.g, c.b, static_cast<float>(viewport.width),
                           static_cast<float>(viewport.height), static_cast<float>(dir_.count)});
    for (int i = 0; i < dir_.count; ++i)
        for (const glm::vec3& v : {dir_.direction[i], dir_.color[i]}) key.insert(key.end(), {v.x, v.y, v.z});
    for (const PointLight& p : points_)
        key.insert(key.end(), {p.position.x, p.position.y, p.position.z, p.color.r, p.color.g, p.color.b, p.range});
    return key;
}

// Leaves the caller's framebuffer bound with the viewport set to `viewport`. In the layered mode
// other framebuffers are bound on the way, so the current one is remembered first.
void RoomPass::Draw(const Camera& camera, const Viewport& viewport, Reuse reuse) {
    ++frame_;
    stats_ = {};
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    Gather(camera);
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    const int w = viewport.width, h = viewport.height;
    // Clears and blits are cut by the scissor box, so one left on by earlier drawing would crop
    // the layers.
    glDisable(GL_SCISSOR_TEST);

    // If either target cannot be made, the frame falls back to direct drawing.
    const bool layered = reuse == Reuse::StillLayer && stillTarget_.Ensure(w, h, true) &&
                         frameTarget_.Ensure(w, h, true);
    if (!layered) {
        // Straight into the destination.
        glViewport(viewport.x, viewport.y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, w, h);
        DrawStill(camera, viewProj);
        glDisable(GL_SCISSOR_TEST);
        DrawChanging(camera, viewProj);
        // An empty key never equals a real one, so the next layered frame redraws the still layer.
        stillKey_.clear();
        return;
    }
    // The still layer is drawn again only when something in it changed.
    std::vector<float> key = StillKey(camera, viewProj, viewport);
    if (stillChanged_ || key != stillKey_) {
        stillTarget_.Bind();
        DrawStill(camera, viewProj);
        stillKey_ = std::move(key);
        stillChanged_ = false;
        stats_.stillDrawn = true;
    }
    // Over a copy of it, what changes from frame to frame.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillTarget_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameTarget_.framebuffer());
    // The depth comes along so that still objects hide the moving ones behind them.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    frameTarget_.Bind();
    DrawChanging(camera, viewProj);
    // Into the destination; an off-screen one (of the same formats) takes the depth too.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameTarget_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(destination));
    // A depth blit needs matching formats, so the window's framebuffer, which is 0, receives
    // colour only.
    const GLbitfield copied = destination ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    glBlitFramebuffer(0, 0, w, h, viewport.x, viewport.y, viewport.x + w, viewport.y + h, copied, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(destination));
    glViewport(viewport.x, viewport.y, w, h);
}

// Expects blending on and depth writes off, as DrawChanging sets them. Particles go out in scene
// order without sorting, in a single draw call.
void RoomPass::DrawParticles(const glm::mat4& view, const glm::mat4& proj) {
    particleVertices_.clear();
    static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (ParticleSystem* ps : ActiveComponentsInScene<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        for (const Particle& p : ps->particles()) {
            // Invisible or sizeless particles add no vertices; the others add 6 of 10 floats each.
            const Color c = p.DrawColor();
            if (c.a <= 0.0f || p.size <= 0.0f) continue;
            for (auto& k : kCorners)
                particleVertices_.insert(particleVertices_.end(), {p.position.x, p.position.y, p.position.z, k[0],
                                                                   k[1], p.size, c.r, c.g, c.b, c.a});
        }
    }
    if (particleVertices_.empty()) return;
    particles_.Use();
    const glm::mat4 viewProj = proj * view;
    // The camera's axes in world space: the rows of the view rotation.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    glUniformMatrix4fv(particles_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(particles_.Uniform("uRight"), 1, glm::value_ptr(right));
    glUniform3fv(particles_.Uniform("uUp"), 1, glm::value_ptr(up));
    // The squares are drawn whichever way they wind; culling is switched on again after the draw.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    // Three particles make 180 floats, so 18 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 10));
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
