/*
 * Draws both kinds of range from one Mersenne Twister, seeded from std::random_device on first
 * use, so Seed makes the combined sequence of calls repeatable.
 */
#include "platform/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Engine() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both its ends, hence the minus one: Range(0, 6) yields 0 to 5.
    std::uniform_int_distribution<long long> d(min, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(Engine()));
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // 24 random bits give every float step in [0, 1], both ends included.
    const std::uint32_t bits = Engine()() >> 8;
    // The divisor is the largest 24-bit value, 16777215, so t can reach exactly 1.
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace engine
