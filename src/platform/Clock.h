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
    // UTC Unix seconds as a 32-bit int, as the game stores it. It wraps to
    // negative values in January 2038; compare such values with SecondsBetween.
    static std::int32_t UtcNow();
    // Seconds from `from` to `to`, two such 32-bit clock values, counted modulo
    // 2^32: right across the wrap for any span of less than 68 years either way.
    static std::int64_t SecondsBetween(std::int32_t from, std::int32_t to);
    // `value` moved by `seconds`, wrapping as the stored clock does.
    static std::int32_t Advance(std::int32_t value, std::int64_t seconds);
    // "yyyyMMdd-HHmmss" of the UTC time.
    static std::string UtcStamp();
    static LocalTime LocalNow();
    // "yyyy-MM-dd_HH-mm-ss" of the local time.
    static std::string LocalStamp();

    using Source = std::function<std::int64_t()>;  // UTC Unix seconds
    static void Install(Source source);            // empty: the system clock
};

}  // namespace engine
