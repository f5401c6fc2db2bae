/*
 * Blurs a rendered room by each pixel's distance from the focus and draws the result into a target
 * framebuffer. Init builds the two shader programs and must succeed before Apply. Apply blurs
 * horizontally and then vertically into half-size targets, and the composite step mixes that with
 * the sharp image at full size. Both programs derive the blur radius from the depth texture with
 * the same shader code, fed by SetCommon.
 */
#include "backend/sdl/DepthOfFieldPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/Camera.h"

namespace engine {
namespace {
// One triangle made from the vertex index, with no vertex buffer. Indices 0, 1 and 2 land at
// (-1,-1), (3,-1) and (-1,3), which covers the whole screen with vUv running from 0 to 1 across
// it.
const char* kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shared by both programs: depth to distance and distance to blur radius.
#define QH_COC_FUNCTIONS                                                         \
    "uniform sampler2D uDepth;\n"                                                \
    "uniform float uNear, uFar;\n"                                               \
    "uniform float uFocal, uAperture, uFocus, uScreenHeight, uMaxRadius;\n"      \
    "float distanceAt(vec2 uv) {\n"                                              \
    "    float z = texture(uDepth, uv).r * 2.0 - 1.0;\n"                         \
    "    return 2.0 * uNear * uFar / (uFar + uNear - z * (uFar - uNear));\n"     \
    "}\n"                                                                        \
    "float blurRadius(float d) {\n"                                              \
    "    float f = uFocal, s = uFocus * 1000.0, dm = d * 1000.0;\n"              \
    "    if (f <= 0.0 || uAperture <= 0.0 || s <= f || dm <= 0.0) return 0.0;\n" \
    "    float coc = f * f / (uAperture * (s - f)) * abs(dm - s) / dm;\n"        \
    "    return min(coc * 0.5 / 24.0 * uScreenHeight, uMaxRadius);\n"            \
    "}\n"

// Takes 13 samples along one axis, spread over the centre pixel's own radius, so a pixel with
// radius 0 comes out unchanged. Samples clearly nearer than the centre count only as far as their
// own blur reaches, which keeps sharp foreground edges from bleeding into the background: a radius
// of 2 at an offset of 8 pixels scales the weight by 0.25.
const char* kBlurFragment = QH_COC_FUNCTIONS R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uDirection;  // one full-resolution pixel along the blur axis, in uv
out vec4 fragColor;
const int TAPS = 6;
void main() {
    float d0 = distanceAt(vUv);
    float r0 = blurRadius(d0);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -TAPS; i <= TAPS; ++i) {
        float t = float(i) / float(TAPS);
        float offset = t * r0;
        vec2 uv = vUv + uDirection * offset;
        float d = distanceAt(uv);
        float w = exp(-2.0 * t * t);
        if (d < d0 * 0.98) w *= clamp(blurRadius(d) / max(abs(offset), 1.0), 0.0, 1.0);
        sum += texture(uSource, uv) * w;
        total += w;
    }
    fragColor = sum / max(total, 1e-4);
}
)";

// Keeps the sharp image up to uSharpRadius and fades to the blurred one over the next 1.5 pixels;
// 0.75 pixels above the threshold gives an even mix.
const char* kCompositeFragment = QH_COC_FUNCTIONS R"(
in vec2 vUv;
uniform sampler2D uSharp;
uniform sampler2D uBlurred;
uniform float uSharpRadius;
out vec4 fragColor;
void main() {
    float r = blurRadius(distanceAt(vUv));
    vec4 sharp = texture(uSharp, vUv);
    vec4 blurred = texture(uBlurred, vUv);
    fragColor = vec4(mix(sharp.rgb, blurred.rgb, clamp((r - uSharpRadius) / 1.5, 0.0, 1.0)), 1.0);
}
)";
}  // namespace

bool DepthOfFieldPass::Init(std::string& error) {
    if (!blur_.Build(kFullscreenVertex, kBlurFragment)) {
        error = "blur shader: " + blur_.error();
        return false;
    }
    if (!composite_.Build(kFullscreenVertex, kCompositeFragment)) {
        error = "depth-of-field shader: " + composite_.error();
        return false;
    }
    // Holds no attributes, but a core profile context draws nothing without a bound vertex array.
    glGenVertexArrays(1, &vao_);
    return true;
}

bool DepthOfFieldPass::Visible(const DepthOfField& s, const Camera& camera, int screenHeight) {
    // Away from the focus the radius grows towards both clip planes, so the
    // largest one on screen is at one of them.
    const auto h = static_cast<float>(screenHeight);
    // Uses the threshold that Apply hands to the composite shader, below which the sharp image is
    // kept.
    return std::max(s.BlurRadius(camera.nearClipPlane, h), s.BlurRadius(camera.farClipPlane, h)) > kSharpRadius;
}

// Expects p to be the program in use, because glUniform writes to the current program, and the
// depth texture to be on unit 1.
void DepthOfFieldPass::SetCommon(const GlProgram& p, const Camera& camera, const DepthOfField& s,
                                 int screenHeight) const {
    glUniform1i(p.Uniform("uDepth"), 1);
    glUniform1f(p.Uniform("uNear"), camera.nearClipPlane);
    glUniform1f(p.Uniform("uFar"), camera.farClipPlane);
    glUniform1f(p.Uniform("uFocal"), s.focalLength);
    glUniform1f(p.Uniform("uAperture"), s.aperture);
    // The shader multiplies the focus distance by 1000 to match the focal length's unit. Focal
    // length 50, aperture 2 and focus 5 give, at distance 10 and height 1080, a circle of about
    // 0.126 and a radius of about 2.8 pixels.
    glUniform1f(p.Uniform("uFocus"), s.focusDistance);
    glUniform1f(p.Uniform("uScreenHeight"), static_cast<float>(screenHeight));
    glUniform1f(p.Uniform("uMaxRadius"), DepthOfField::kMaxBlurFraction * static_cast<float>(screenHeight));
}

void DepthOfFieldPass::Apply(const GlTarget& room, const Camera& camera, const DepthOfField& s,
                             unsigned targetFramebuffer, const Viewport& viewport) {
    const int w = room.width(), h = room.height();
    // Halving a size of 1 would give 0, so each side is kept at 1 or more.
    const int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
    // When a target cannot be provided, this returns before touching any GL state set below, and
    // nothing is drawn to the target framebuffer.
    if (!horizontal_.Ensure(hw, hh, false) || !vertical_.Ensure(hw, hh, false)) return;
    // Leftover scene state could reject or blend the full-screen triangles. These four stay
    // disabled on return.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE1);
    // Stays on unit 1 for all three draws; units 0 and 2 carry the colour images.
    glBindTexture(GL_TEXTURE_2D, room.depth());

    blur_.Use();
    SetCommon(blur_, camera, s, h);
    glUniform1i(blur_.Uniform("uSource"), 0);
    glActiveTexture(GL_TEXTURE0);
    horizontal_.Bind();
    glBindTexture(GL_TEXTURE_2D, room.color());
    // The step is one pixel of the full-size room although the target is half as wide, because the
    // shader's radius is counted in full-size pixels.
    glUniform2f(blur_.Uniform("uDirection"), 1.0f / static_cast<float>(w), 0.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    vertical_.Bind();
    // Reads the first pass's result from a separate target, since a texture must not be sampled
    // while it is being drawn to.
    glBindTexture(GL_TEXTURE_2D, horizontal_.color());
    glUniform2f(blur_.Uniform("uDirection"), 0.0f, 1.0f / static_cast<float>(h));
    glDrawArrays(GL_TRIANGLES, 0, 3);

    composite_.Use();
    SetCommon(composite_, camera, s, h);
    glUniform1i(composite_.Uniform("uSharp"), 0);
    glUniform1i(composite_.Uniform("uBlurred"), 2);
    glUniform1f(composite_.Uniform("uSharpRadius"), kSharpRadius);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    // The position comes from the viewport but the size from the room, so the image is copied
    // without scaling.
    glViewport(viewport.x, viewport.y, w, h);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, vertical_.color());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, room.color());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
