#pragma once
#include <cstdint>
#include <string>

// Spans of seconds as the time screens show them: whole amounts with the
// translated unit letters "h", "m" and "s", such as 1h 5m or 2m 5s.
// Divisions truncate toward zero.
class DurationText {
public:
    DurationText() = delete;

    static std::string HoursMinutes(std::int64_t seconds);
    static std::string MinutesSeconds(std::int64_t seconds);
    static std::string HoursMinutesSeconds(std::int64_t seconds);
    static std::string Seconds(std::int64_t seconds);

private:
    static std::string WithUnit(std::int64_t amount, const char* unit);
};
