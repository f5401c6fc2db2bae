#pragma once
#include <memory>
#include <string>

#include "platform/Texture.h"

namespace engine {

// Pictures out of the host's renderer: the last frame shown on the screen,
// and PNG encoding of an image (the window host encodes with its image
// library; the game itself carries no encoder).
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The last frame drawn to the screen, RGBA as Texture2D keeps it (bottom
    // row first); false when the host has drawn none.
    virtual bool ReadLastFrame(Texture2D& into) = 0;
    // The PNG file bytes of `image` (RGBA, 8 bits per channel, written top
    // row first as PNG wants); empty when it cannot be encoded.
    virtual std::string EncodePng(const Texture2D& image) = 0;

    // Never null: without a host's capture there are no frames and nothing encodes.
    static ScreenCapture& Current();
    static void Install(std::unique_ptr<ScreenCapture> capture);  // null: none
};

}  // namespace engine
