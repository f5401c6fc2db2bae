#pragma once
#include <functional>

namespace engine {

enum class HapticStrength { Light, Medium, Heavy };

// The phone's vibration. The SDL host rumbles a haptic device where one is
// attached; otherwise the default logs one line the first time.
class Haptics {
public:
    using Player = std::function<void(HapticStrength)>;
    static void Play(HapticStrength strength);
    static void Install(Player player);  // empty: the default
};

}  // namespace engine
