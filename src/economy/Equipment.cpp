#include "economy/Equipment.h"

#include <random>

void Equipment::OnValidate() {
    if (uniqueEquipmentID.empty()) uniqueEquipmentID = NewUUID();
}

std::string Equipment::NewUUID() {
    // Not the game's generator: making a template must not move the game's random draws.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        int digit = nibble(generator);
        if (i == 12) digit = 4;                // version 4: random
        if (i == 16) digit = 8 | (digit & 3);  // the standard variant
        id += kHex[digit];
    }
    return id;
}
