#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlTarget.h"

namespace engine {

class Camera;
class Mesh;
class MeshRenderer;
class GlTextures;
struct RoomVertex;

// Draws the room as one camera sees it into the bound framebuffer: the mesh
// renderers lit by the directional and point lights (Lambert diffuse with a
// soft highlight over a constant ambient term, so faces turned from every
// light are dim, not black), blended materials after the opaque ones from
// back to front, then the particles as camera-facing soft discs.
//
// Opaque renderers are merged, in world space with their colours in the
// vertices, into one draw per texture and set of reaching point lights. Those
// whose pose has not changed for a few frames form still draws, rebuilt only
// when a member changes (a rack model swapped, a light moved out of reach);
// the ones that move (fans, an easing rack model) are merged again every frame
// until they settle. Every draw is shaded with only the point lights whose
// range reaches its bounds, which gives the same picture as shading with all
// of them, since a light adds nothing past its range.
//
// The still draws make a layer kept in a texture with its depth, and drawn
// again only when it changes (a member, a light, the camera, the viewport).
// Each frame copies it and draws over it what moves, the blended surfaces and
// the particles. The layer is drawn depth first, so the lit pass shades each
// pixel once.
class RoomPass {
public:
    static constexpr int kMaxDirectional = 4;
    static constexpr int kMaxPoint = 16;
    static constexpr float kAmbient = 0.22f;
    // Frames a renderer keeps its pose before it joins a merged draw.
    static constexpr int kSettleFrames = 8;

    explicit RoomPass(GlTextures& textures) : textures_(textures) {}
    ~RoomPass();
    RoomPass(const RoomPass&) = delete;
    RoomPass& operator=(const RoomPass&) = delete;

    bool Init(std::string& error);
    // Whether a draw may reuse the still part of the room from the last one.
    // A camera drawn now and then (a capture) passes None, so that it does not
    // throw away the main camera's layer.
    enum class Reuse { StillLayer, None };
    // Clears `viewport` of the bound framebuffer to the camera's colour and
    // draws into it; nothing outside it is touched. An off-screen framebuffer
    // must have the formats of GlTarget: its depth is filled in as well.
    void Draw(const Camera& camera, const Viewport& viewport, Reuse reuse = Reuse::StillLayer);
    // Frees the buffers of meshes and merged draws that no longer exist.
    void Collect();

    // What the last Draw issued, for benchmarks and tests.
    struct Stats {
        int merged = 0, single = 0, rebuilt = 0;  // draws of each kind, merged draws rebuilt
        bool stillDrawn = false;                  // the still layer was drawn again
    };
    const Stats& stats() const { return stats_; }

private:
    struct Bounds {
        glm::vec3 lo{0.0f}, hi{0.0f};
    };
    struct Buffers {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        Bounds bounds;
        Buffers buffers;  // uploaded when first drawn on its own
        bool uploaded = false;
    };
    // A renderer as this frame draws it.
    struct Item {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        GpuMesh* gpu;
        glm::mat4 model;
        float depth;
        std::uint32_t lights;  // bit i: point light i reaches it
    };
    // One merged draw: its members in scene order, as they were when built.
    struct Member {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        glm::mat4 model;
        glm::vec4 color;
        glm::vec3 emission;
        bool operator==(const Member&) const = default;
    };
    struct Merged {
        std::vector<Member> members;
        std::vector<std::weak_ptr<const Mesh>> meshes;  // whether each member's mesh still lives
        Buffers buffers;
        long usedFrame = 0;
    };
    struct Settle {
        glm::mat4 model;
        int frames = 0;
        long seenFrame = 0;
    };
    // What a merged draw shares: the texture image, the reaching point
    // lights, and whether its members moved lately (rebuilt every frame).
    struct MergeKey {
        const void* texture;
        std::uint32_t lights;
        bool moving;
        bool operator==(const MergeKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const MergeKey& k) const {
            return std::hash<const void*>()(k.texture) ^ (std::size_t{k.lights} * 0x9E3779B97F4A7C15ull) ^ k.moving;
        }
    };

    struct DirLights {
        int count = 0;
        glm::vec3 direction[kMaxDirectional], color[kMaxDirectional];
    };
    // A merged draw in this frame's order.
    struct MergedDraw {
        float depth;  // of its nearest member, along the camera's forward axis
        const Merged* merged;
        unsigned texture;
        std::uint32_t lights;
    };

    // This frame's lights, renderers and merged draws.
    void Gather(const Camera& camera);
    void UseLit(const Camera& camera, const glm::mat4& viewProj);
    static void SetPose(const GlProgram& program, const glm::mat4& model);
    void DrawMerged(const std::vector<MergedDraw>& draws);
    // Clears and draws the still layer into the bound framebuffer.
    void DrawStill(const Camera& camera, const glm::mat4& viewProj);
    // What moves, the blended surfaces, the particles.
    void DrawChanging(const Camera& camera, const glm::mat4& viewProj);
    // Everything besides the members that the still layer's pixels depend on.
    std::vector<float> StillKey(const Camera& camera, const glm::mat4& viewProj, const Viewport& viewport) const;
    GpuMesh* Find(const std::shared_ptr<const Mesh>& mesh);
    void Upload(GpuMesh& g, const Mesh& mesh);
    void Build(Merged& merged, const std::vector<const Item*>& items, bool moving);
    // Uploads `vertices` and the indices_ built for them into `b`, made on first use.
    void Fill(Buffers& b, bool coloured, const std::vector<RoomVertex>& vertices, unsigned usage);
    static void Release(Buffers& b);
    void UseLights(std::uint32_t bits);
    void DrawParticles(const glm::mat4& view, const glm::mat4& proj);

    GlTextures& textures_;
    GlProgram lit_, depth_, particles_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<MergeKey, Merged, KeyHash> merged_;
    std::unordered_map<const MeshRenderer*, Settle> settle_;
    unsigned particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
    long frame_ = 0;
    Stats stats_;
    // The point lights of this frame and which of them the program holds now.
    struct PointLight {
        glm::vec3 position, color;
        float range;
    };
    std::vector<PointLight> points_;
    DirLights dir_;
    std::vector<Item> items_;
    std::vector<const Item*> blended_;
    std::vector<MergedDraw> still_, moving_;
    GlTarget stillTarget_, frameTarget_;
    std::vector<float> stillKey_;  // empty: the layer must be drawn
    bool stillChanged_ = true;
    std::uint32_t loadedLights_ = ~0u;
    int uPointCount_ = -1, uPointPosition_ = -1, uPointColor_ = -1, uPointRange_ = -1;
};

}  // namespace engine
