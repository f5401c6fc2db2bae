#pragma once

namespace engine {

// A thin-lens depth of field. The blur of a point is its circle of
// confusion on a 24 mm tall sensor, scaled to the screen:
//
//   f = focalLength (mm), N = aperture (f-number),
//   S = focusDistance, d = the point's distance along the camera's forward
//   axis, both metres and taken in mm (x 1000):
//   coc (mm)     = f^2 / (N x (S - f)) x |d - S| / d
//   radius (px)  = coc / 2 / 24 mm x screen height in pixels,
//   capped at kMaxBlurFraction x screen height.
//
// No blur at all while f <= 0, N <= 0, S <= f or d <= 0. So a focal length
// of 0 turns the effect off, and raising it blurs what lies off the focus
// plane more and more (at f = 42, N = 5.6, S = 1 m, a wall 5 m away gets
// a blur radius of about half a percent of the screen height).
struct DepthOfField {
    static constexpr float kSensorHeightMm = 24.0f;
    static constexpr float kMaxBlurFraction = 0.025f;

    float focusDistance = 1.0f;  // metres from the camera to the sharp plane
    float aperture = 5.6f;       // f-number
    float focalLength = 0.0f;    // millimetres

    // Blur radius in pixels of a point `depth` metres in front of the camera
    // on a screen `screenHeight` pixels tall.
    float BlurRadius(float depth, float screenHeight) const;
};

}  // namespace engine
