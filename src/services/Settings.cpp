/*
 * Builds the settings in layers: built-in defaults, then usable keys of the packaged JSON, then
 * the host from the environment. Each Read overload leaves its target alone unless the value
 * passes, so one bad key does not affect the others.
 */
#include "services/Settings.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

using Json = nlohmann::json;

void Read(const Json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string() && !it->get<std::string>().empty())
        out = it->get<std::string>();
}

void Read(const Json& j, const char* key, int& out, int lo, int hi) {
    if (auto it = j.find(key); it != j.end() && it->is_number_integer()) {
        // Checked at full width before narrowing: 4294967297 would otherwise shrink to 1 and pass
        // as a port.
        const auto v = it->get<long long>();
        if (v >= lo && v <= hi) out = static_cast<int>(v);
    }
}

void Read(const Json& j, const char* key, float& out) {
    if (auto it = j.find(key); it != j.end() && it->is_number()) {
        const auto v = it->get<double>();
        if (std::isfinite(v) && v > 0.0) out = static_cast<float>(v);
    }
}

}  // namespace

Settings Settings::Load() {
    Settings s;
    if (const auto text = engine::Resources::LoadText(kResourceName)) {
        // With exceptions off, broken text gives a discarded value, which is not an object and
        // ends in the warning below.
        const Json j = Json::parse(*text, nullptr, false);
        if (j.is_object()) {
            Read(j, "feedbackHost", s.feedbackHost);
            Read(j, "feedbackPort", s.feedbackPort, 1, 65535);
            Read(j, "feedbackTimeoutSeconds", s.feedbackTimeoutSeconds);
            Read(j, "adAppId", s.adAppId);
            Read(j, "adUnitId1", s.adUnitId1);
            Read(j, "adUnitId2", s.adUnitId2);
        } else {
            engine::Log::Warning("The settings file is damaged; the built-in settings are used");
        }
    }
    // An empty variable counts as unset.
    if (const char* host = std::getenv(kFeedbackHostVariable); host && *host) s.feedbackHost = host;
    return s;
}
