#pragma once
#include <memory>
#include <string_view>

#include "platform/gui/Sprite.h"

// The catalogue's pictures, drawn in code: "<shape>:<#rrggbb>", the shape one
// of card, supply, cooler, coin, bolt, flame, snow, battery, check, lock or arrow.
class CatalogueIcon {
public:
    CatalogueIcon() = delete;

    static constexpr int SIZE = 64;  // pixels a side

    // The picture, or null when the text names no shape or colour.
    static std::shared_ptr<engine::Sprite> Paint(std::string_view description);
};
