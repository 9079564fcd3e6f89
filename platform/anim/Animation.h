#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

// Where a clip of the legacy component stands.
struct AnimationState {
    std::shared_ptr<AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;
    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

// The legacy clip player: clips by name, Play and CrossFade, advancing on scaled time. A
// clip that does not loop stops at its end.
class Animation : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> c, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* operator[](std::string_view name) { return Find(name); }

    bool Play();
    bool Play(std::string_view name);
    // Fades the named clip in over `fadeLength` seconds and the others out.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The clip with the greatest weight among those playing, or "".
    std::string playingClipName() const;

    void Start() override;
    void Update() override;
    void Step(float seconds);

private:
    struct Entry {
        std::string name;
        AnimationState state;
        float fadeTarget = 0.0f;
        float fadeSpeed = 0.0f;
    };
    AnimationState* Find(std::string_view name);
    const Entry* FindEntry(std::string_view name) const;
    WrapMode WrapOf(const Entry& e) const;

    std::vector<Entry> states_;
};

// The hand and foot targets of a full-body solver on a character: what the carrier of a good
// holds on to. Targets are plain transforms; weights say how much each limb follows.
class FullBodySolver : public Behaviour {
public:
    struct Effector {
        Ref<Transform> target;
        float positionWeight = 1.0f;
        float rotationWeight = 0.0f;
    };
    Effector leftHandEffector;
    Effector rightHandEffector;
    Effector leftFootEffector;
    Effector rightFootEffector;
    Effector bodyEffector;
    float IKPositionWeight = 1.0f;
};

}  // namespace engine
