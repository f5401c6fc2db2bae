#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct LocalTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Wall-clock time. The headless host replaces the source to set the clock.
class Clock {
public:
    // UTC Unix seconds as a 32-bit int, as the game stores it.
    static std::int32_t UtcNow();
    static LocalTime LocalNow();
    // "yyyy-MM-dd_HH-mm-ss" of the local time.
    static std::string LocalStamp();

    using Source = std::function<std::int64_t()>;  // UTC Unix seconds
    static void Install(Source source);            // empty: the system clock
};

}  // namespace engine
