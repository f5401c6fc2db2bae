/*
 * Splits a span by integer division and remainder, then joins the parts with their translated
 * units.
 */
#include "state/DurationText.h"

#include "text/Translator.h"

std::string DurationText::WithUnit(std::int64_t amount, const char* unit) {
    return std::to_string(amount) + Translator::Translate(unit);
}

std::string DurationText::HoursMinutes(std::int64_t seconds) {
    // Leftover seconds are dropped: 3900 and 3959 both give 1h 5m.
    return WithUnit(seconds / 3600, "h") + " " + WithUnit(seconds % 3600 / 60, "m");
}

std::string DurationText::MinutesSeconds(std::int64_t seconds) {
    // Minutes do not roll over into hours: 3725 gives 62m 5s.
    return WithUnit(seconds / 60, "m") + " " + WithUnit(seconds % 60, "s");
}

std::string DurationText::HoursMinutesSeconds(std::int64_t seconds) {
    return WithUnit(seconds / 3600, "h") + " " + WithUnit(seconds % 3600 / 60, "m") + " " +
           WithUnit(seconds % 60, "s");
}

std::string DurationText::Seconds(std::int64_t seconds) { return WithUnit(seconds, "s"); }
