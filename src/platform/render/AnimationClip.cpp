/*
 * Poses a hierarchy from keyframes: Sample wraps the time for looping clips, finds each track's
 * object by path, and writes the parts of its local transform that have keys, using SampleKeys to
 * blend neighbouring keys.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace engine {
namespace {

glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, t); }
glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) {
    // Shortest arc: a quaternion and its negation are the same rotation.
    return glm::slerp(a, glm::dot(a, b) < 0.0f ? -b : b, t);
}

template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
    // Needs at least one key; Sample checks this. The two early returns also ensure that the
    // search below finds a key with another before it.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    // Keys at 1 and 3 seconds sampled at 1.5 give 0.25. When two keys share a time, sampling
    // exactly there takes the later one, which allows sudden jumps.
    const float t = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return Blend(prev->value, next->value, t);
}

template <class T>
float LastKey(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

float AnimationClip::length() const {
    float end = 0.0f;
    for (const auto& track : tracks)
        end = std::max({end, LastKey(track.position), LastKey(track.rotation), LastKey(track.scale)});
    return end;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    const float len = length();
    if (loop && len > 0.0f) {
        time = std::fmod(time, len);
        // fmod keeps the sign: -0.5 in a 2 second clip becomes 1.5. A time equal to the length
        // wraps to 0, the first pose.
        if (time < 0.0f) time += len;
    }
    for (const auto& track : tracks) {
        GameObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        Transform& t = target->transform;
        if (!track.position.empty()) t.localPosition = SampleKeys(track.position, time);
        if (!track.rotation.empty()) t.localRotation = glm::normalize(SampleKeys(track.rotation, time));
        if (!track.scale.empty()) t.localScale = SampleKeys(track.scale, time);
    }
}

}  // namespace engine
