#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

template <class T>
struct Keyframe {
    float time;  // seconds from the clip's start
    T value;
};

// The keyed pose of one object below the animated root. `path` is a name
// path relative to the root as GameObject::Find takes it ("Arm/Hand"); an
// empty path is the root itself. An empty key list leaves that part of the
// local transform alone. Keys are in ascending time.
struct TransformTrack {
    std::string path;
    std::vector<Keyframe<glm::vec3>> position;  // local position
    std::vector<Keyframe<glm::quat>> rotation;  // local rotation
    std::vector<Keyframe<glm::vec3>> scale;     // local scale
};

// Transform keyframes made in code. Between keys values are interpolated
// linearly (rotations along the shortest arc); before the first key the
// first value holds, after the last key the last one.
class AnimationClip {
public:
    std::string name;
    bool loop = false;
    std::vector<TransformTrack> tracks;

    // The time of the latest key over all tracks.
    float length() const;
    // Poses the objects below `root` as the clip stands at `time` (wrapped
    // into the clip's length when it loops). Missing objects are skipped.
    void Sample(GameObject& root, float time) const;
};

}  // namespace engine
