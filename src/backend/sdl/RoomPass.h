#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "backend/sdl/GlProgram.h"

namespace engine {

class Camera;
class Mesh;
class GlTextures;

// Draws the room as one camera sees it into the bound framebuffer: the mesh
// renderers lit by the directional and point lights (Lambert diffuse with a
// soft highlight over a constant ambient term, so faces turned from every
// light are dim, not black), blended materials after the opaque ones from
// back to front, then the particles as camera-facing soft discs.
class RoomPass {
public:
    static constexpr int kMaxDirectional = 4;
    static constexpr int kMaxPoint = 16;
    static constexpr float kAmbient = 0.22f;

    explicit RoomPass(GlTextures& textures) : textures_(textures) {}
    ~RoomPass();
    RoomPass(const RoomPass&) = delete;
    RoomPass& operator=(const RoomPass&) = delete;

    bool Init(std::string& error);
    // Clears to the camera's colour and draws; the viewport is width x height.
    void Draw(const Camera& camera, int width, int height);
    // Frees the buffers of meshes that no longer exist.
    void Collect();

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    static void Release(GpuMesh& mesh);
    void DrawParticles(const glm::mat4& view, const glm::mat4& proj);

    GlTextures& textures_;
    GlProgram lit_, particles_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    unsigned particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
};

}  // namespace engine
