#include "content/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/scene/GameObject.h"
#include "ui/SoundManager.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;  // samples in [-1, 1]

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A fixed-seed generator so the clips come out the same on every run.
class Noise {
public:
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Attack then exponential decay, closed by a short fade so no clip ends on a click.
double Envelope(double t, double length, double attack, double decay) {
    if (t < 0.0 || t >= length) return 0.0;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = std::exp(-std::max(0.0, t - attack) / decay);
    const double tail = std::min(1.0, (length - t) / 0.004);
    return rise * fall * tail;
}

// Adds a tone whose frequency glides from f0 to f1 (exponentially), with a few
// soft overtones, starting at `start` seconds.
void AddTone(Signal& s, double start, double length, double f0, double f1, double gain, double attack, double decay,
             const std::vector<double>& overtones = {}) {
    const int first = Samples(start);
    const int n = Samples(length);
    if (static_cast<int>(s.size()) < first + n) s.resize(first + n, 0.0);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        phase += kTau * f / kRate;
        double v = std::sin(phase);
        for (std::size_t k = 0; k < overtones.size(); ++k) v += overtones[k] * std::sin(phase * (k + 2));
        s[first + i] += gain * Envelope(t, length, attack, decay) * v;
    }
}

// Scales the peak to `peak` and turns the signal into a 16-bit clip.
engine::AudioClipPtr ToClip(const std::string& name, const Signal& s, double peak) {
    double top = 0.0;
    for (double v : s) top = std::max(top, std::abs(v));
    const double scale = top > 0.0 ? peak / top : 0.0;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->samples.reserve(s.size());
    for (double v : s)
        clip->samples.push_back(static_cast<short>(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767.0)));
    return clip;
}

// A soft tick: a short damped knock with a faint high edge.
Signal Click() {
    Signal s;
    AddTone(s, 0.0, 0.045, 1400.0, 900.0, 1.0, 0.0008, 0.008);
    AddTone(s, 0.0, 0.045, 420.0, 300.0, 0.6, 0.001, 0.012);
    return s;
}

// A craft starts: two quick taps of a tool, then a short rising whirr.
Signal Crafting() {
    Signal s;
    AddTone(s, 0.00, 0.08, 700.0, 520.0, 0.8, 0.001, 0.02, {0.3});
    AddTone(s, 0.09, 0.08, 760.0, 560.0, 0.7, 0.001, 0.02, {0.3});
    AddTone(s, 0.17, 0.28, 260.0, 520.0, 0.45, 0.03, 0.12, {0.5, 0.25});
    return s;
}

// Cash bought: a two-note coin chime.
Signal Harvest() {
    Signal s;
    AddTone(s, 0.00, 0.12, 987.77, 987.77, 0.8, 0.002, 0.08, {0.25, 0.1});
    AddTone(s, 0.08, 0.40, 1318.51, 1318.51, 0.9, 0.002, 0.16, {0.25, 0.1});
    return s;
}

// Research bought: a bright rising arpeggio.
Signal Upgrade() {
    Signal s;
    const double notes[] = {523.25, 659.25, 783.99, 1046.50};
    for (int i = 0; i < 4; ++i)
        AddTone(s, 0.06 * i, i == 3 ? 0.32 : 0.14, notes[i], notes[i], 0.7, 0.004, i == 3 ? 0.12 : 0.05, {0.2});
    return s;
}

// The energy button: a quick upward chirp with a sparkle on top.
Signal Energy() {
    Signal s;
    AddTone(s, 0.0, 0.20, 380.0, 1250.0, 0.8, 0.01, 0.07, {0.35});
    AddTone(s, 0.03, 0.16, 1900.0, 2600.0, 0.15, 0.01, 0.05);
    return s;
}

// The room: a low hum of the racks under soft wind-blown snow. Every periodic
// part fits a whole number of cycles into the loop, and the noise is
// crossfaded across the seam, so the loop repeats without a click.
Signal Ambience() {
    constexpr double kLoop = 8.0;
    const int n = Samples(kLoop);
    const int fade = Samples(0.5);
    Noise noise;
    // Low-passed noise, made a little longer than the loop for the crossfade.
    Signal wind(n + fade);
    double a = 0.0, b = 0.0;
    for (double& v : wind) {
        a += 0.02 * (noise.Next() - a);
        b += 0.02 * (a - b);
        v = b;
    }
    for (int i = 0; i < fade; ++i) {
        const double w = static_cast<double>(i) / fade;
        wind[i] = wind[i] * std::sqrt(w) + wind[n + i] * std::sqrt(1.0 - w);
    }
    double windPeak = 0.0;
    for (int i = 0; i < n; ++i) windPeak = std::max(windPeak, std::abs(wind[i]));

    Signal s(n);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hum =
            0.5 * std::sin(kTau * 50.0 * t) + 0.25 * std::sin(kTau * 100.0 * t) + 0.08 * std::sin(kTau * 150.0 * t);
        // Gusts: slow swells of 8 s and 4 s, whole cycles over the loop.
        const double gust = 0.65 + 0.25 * std::sin(kTau * t / kLoop) + 0.1 * std::sin(kTau * 2.0 * t / kLoop + 1.0);
        s[i] = 0.35 * hum + 0.65 * gust * wind[i] / windPeak;
    }
    return s;
}

}  // namespace

const Sounds::Clips& Sounds::All() {
    static const Clips clips = {
        {"click", ToClip("click", Click(), 0.5)},       {"crafting", ToClip("crafting", Crafting(), 0.7)},
        {"harvest", ToClip("harvest", Harvest(), 0.7)}, {"upgrade", ToClip("upgrade", Upgrade(), 0.7)},
        {"energy", ToClip("energy", Energy(), 0.6)},    {"ambience", ToClip("ambience", Ambience(), 0.12)},
    };
    return clips;
}

engine::AudioClipPtr Sounds::Get(const std::string& name) {
    const auto& clips = All();
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

namespace {
// A one-shot plays at the square of its source's volume (the volume is also
// passed as the one-shot's scale), so these are set a little high.
struct Effect {
    const char* name;
    float volume;
    float minCooldown;  // seconds
};
constexpr Effect kEffects[] = {
    {"crafting", 0.85f, 0.2f},
    {"harvest", 0.9f, 0.1f},
    {"upgrade", 0.8f, 0.06f},  // every other repeat of a held research button at full speed
    {"energy", 0.75f, 0.08f},  // rapid taps each get their chirp
};

engine::AudioSource* AddSource(engine::GameObject* parent, const std::string& name, const std::string& clip,
                               float volume) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->clip = Sounds::Get(clip);
    source->volume = volume;
    return source;
}
}  // namespace

SoundManager* Sounds::AddSoundManager(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("SoundManager", parent);
    auto* manager = object->AddComponent<SoundManager>();
    manager->buttonClickSound = AddSource(object, "ButtonClick", "click", 0.8f);
    engine::AudioSource* ambience = AddSource(object, "SnowAmbience", "ambience", 1.0f);
    ambience->loop = true;
    ambience->playOnAwake = true;
    manager->snowAmbience = ambience;
    for (const Effect& e : kEffects)
        manager->soundEffects.push_back({e.name, AddSource(object, e.name, e.name, e.volume), e.minCooldown, 0.0f});
    return manager;
}
