/*
 * Reads the time from one replaceable source, or from the system clock while that source is empty.
 * UtcNow narrows the seconds to the 32-bit stored form, while the stamps and LocalNow use the full
 * 64-bit count and so do not wrap with it.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
Clock::Source& CurrentSource() {
    static Clock::Source s;
    return s;
}
std::int64_t Now() {
    if (auto& s = CurrentSource()) return s();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

std::int32_t Clock::UtcNow() { return static_cast<std::int32_t>(Now()); }

std::int64_t Clock::SecondsBetween(std::int32_t from, std::int32_t to) {
    // Unsigned subtraction wraps without overflow, and the signed cast restores the direction:
    // from 2147483647 to -2147483648 is 1 second, not about minus 4 billion.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
}

std::int32_t Clock::Advance(std::int32_t value, std::int64_t seconds) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(seconds));
}

std::string Clock::UtcStamp() {
    const std::time_t t = static_cast<std::time_t>(Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 202401.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

LocalTime Clock::LocalNow() {
    std::time_t t = static_cast<std::time_t>(Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string Clock::LocalStamp() {
    LocalTime l = LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d-%02d-%02d", l.year, l.month, l.day, l.hour, l.minute,
                  l.second);
    return buf;
}

void Clock::Install(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine
