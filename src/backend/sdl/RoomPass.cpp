#include "backend/sdl/RoomPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "backend/sdl/GlTextures.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneQuery.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(
const int MAX_DIR = 4;
const int MAX_POINT = 16;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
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
    float highlight = diffuse > 0.0 ? pow(max(dot(n, normalize(toLight + toEye)), 0.0), 32.0) * 0.25 : 0.0;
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
    vec4 base = uColor * texture(uTex, vUv);
    fragColor = vec4(light * base.rgb + uEmission, base.a);
}
)";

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

struct LightData {
    int dirCount = 0, pointCount = 0;
    glm::vec3 dirDirection[RoomPass::kMaxDirectional], dirColor[RoomPass::kMaxDirectional];
    glm::vec3 pointPosition[RoomPass::kMaxPoint], pointColor[RoomPass::kMaxPoint];
    float pointRange[RoomPass::kMaxPoint];
};

LightData GatherLights() {
    LightData d;
    for (Light* l : ActiveComponentsInScene<Light>()) {
        if (!l->enabled() || l->intensity <= 0.0f) continue;
        const glm::vec3 color = glm::vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        if (l->type == LightType::Directional && d.dirCount < RoomPass::kMaxDirectional) {
            d.dirDirection[d.dirCount] = glm::normalize(l->transform().forward());
            d.dirColor[d.dirCount++] = color;
        } else if (l->type == LightType::Point && d.pointCount < RoomPass::kMaxPoint && l->range > 0.0f) {
            d.pointPosition[d.pointCount] = l->transform().position();
            d.pointColor[d.pointCount] = color;
            d.pointRange[d.pointCount++] = l->range;
        }
    }
    return d;
}
}  // namespace

void RoomPass::Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}

RoomPass::~RoomPass() {
    for (auto& [key, m] : meshes_) Release(m);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
}

bool RoomPass::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment)) {
        error = "room shader: " + lit_.error();
        return false;
    }
    if (!particles_.Build(kParticleVertex, kParticleFragment)) {
        error = "particle shader: " + particles_.error();
        return false;
    }
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

const RoomPass::GpuMesh* RoomPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    if (g.vao && g.mesh.lock() == mesh) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.mesh = mesh;
    const std::size_t n = mesh->positions.size();
    std::vector<float> v;
    v.reserve(n * 8);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = mesh->positions[i];
        const glm::vec3 nn = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : glm::vec2(0.0f);
        v.insert(v.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y});
    }
    std::vector<std::uint32_t> idx;
    idx.reserve(mesh->indices.size());
    for (std::uint32_t i : mesh->indices)
        if (i < n) idx.push_back(i);
    idx.resize(idx.size() / 3 * 3);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(idx.size());
    return &g;
}

void RoomPass::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void RoomPass::Draw(const Camera& camera, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    const Color& clear = camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 proj = camera.ProjectionMatrix();
    const glm::mat4 viewProj = proj * view;
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();

    struct Item {
        MeshRenderer* renderer;
        glm::mat4 model;
        float depth;
    };
    std::vector<Item> opaque, blended;
    for (MeshRenderer* r : ActiveComponentsInScene<MeshRenderer>()) {
        if (!r->IsVisible()) continue;
        const glm::mat4 model = r->transform().LocalToWorld();
        const float depth = glm::dot(glm::vec3(model[3]) - eye, forward);
        (r->material.color.a < 1.0f ? blended : opaque).push_back({r, model, depth});
    }
    std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    const LightData lights = GatherLights();
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(lit_.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform1f(lit_.Uniform("uAmbient"), kAmbient);
    glUniform1i(lit_.Uniform("uTex"), 0);
    glUniform1i(lit_.Uniform("uDirCount"), lights.dirCount);
    glUniform1i(lit_.Uniform("uPointCount"), lights.pointCount);
    if (lights.dirCount) {
        glUniform3fv(lit_.Uniform("uDirDirection"), lights.dirCount, glm::value_ptr(lights.dirDirection[0]));
        glUniform3fv(lit_.Uniform("uDirColor"), lights.dirCount, glm::value_ptr(lights.dirColor[0]));
    }
    if (lights.pointCount) {
        glUniform3fv(lit_.Uniform("uPointPosition"), lights.pointCount, glm::value_ptr(lights.pointPosition[0]));
        glUniform3fv(lit_.Uniform("uPointColor"), lights.pointCount, glm::value_ptr(lights.pointColor[0]));
        glUniform1fv(lit_.Uniform("uPointRange"), lights.pointCount, lights.pointRange);
    }
    const int uModel = lit_.Uniform("uModel"), uNormal = lit_.Uniform("uNormalMatrix"),
              uColor = lit_.Uniform("uColor"), uEmission = lit_.Uniform("uEmission");

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    auto drawItem = [&](const Item& it) {
        const GpuMesh* g = Upload(it.renderer->mesh);
        if (!g || g->indexCount == 0) return;
        const Material& m = it.renderer->material;
        // A mirrored object turns its triangles around.
        glFrontFace(glm::determinant(glm::mat3(it.model)) < 0.0f ? GL_CW : GL_CCW);
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(it.model));
        glUniformMatrix3fv(uNormal, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(uColor, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform3f(uEmission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    };
    glDisable(GL_BLEND);
    for (auto& it : opaque) drawItem(it);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    for (auto& it : blended) drawItem(it);
    glFrontFace(GL_CCW);
    DrawParticles(view, proj);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void RoomPass::DrawParticles(const glm::mat4& view, const glm::mat4& proj) {
    particleVertices_.clear();
    static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (ParticleSystem* ps : ActiveComponentsInScene<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        for (const Particle& p : ps->particles()) {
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
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 10));
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
