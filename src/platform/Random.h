#pragma once
#include <cstdint>

namespace engine {

// The engine's one shared generator. The game never seeds it; hosts may, for tests.
class Random {
public:
    // min <= result < maxExclusive; returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // min <= result <= max.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static void Seed(std::uint32_t seed);
};

}  // namespace engine
