/*
 * Plays legacy clips by keeping one entry per name, each with its own time, weight and fade. Play
 * and CrossFade only set up those entries; Update then calls Step, which moves the weights,
 * advances the times and applies the wrap mode at a clip's end. Whether a clip plays is decided by
 * its enabled flag alone, and Step skips disabled entries. No pose is computed here.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/runtime/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
    if (!c) {
        Debug::LogError("Animation.AddClip: no clip", this);
        return;
    }
    if (name.empty()) name = c->name();
    // A clip added under a name already in use replaces the old entry and its progress. Adding or
    // removing can also move entries in the vector, so AnimationState pointers obtained earlier
    // must not be kept across these calls.
    std::erase_if(states_, [&](const Entry& e) { return e.name == name; });
    Entry e;
    e.name = std::move(name);
    e.state.clip = std::move(c);
    states_.push_back(std::move(e));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const Entry& e) { return e.name == name; });
}

AnimationState* Animation::Find(std::string_view name) {
    for (auto& e : states_)
        if (e.name == name) return &e.state;
    return nullptr;
}

const Animation::Entry* Animation::FindEntry(std::string_view name) const {
    for (const auto& e : states_)
        if (e.name == name) return &e;
    return nullptr;
}

// The clip's own mode comes first, then the component's, and Once applies when both are Default.
WrapMode Animation::WrapOf(const Entry& e) const {
    WrapMode w = e.state.clip ? e.state.clip->wrapMode : WrapMode::Default;
    if (w == WrapMode::Default) w = wrapMode;
    return w == WrapMode::Default ? WrapMode::Once : w;
}

bool Animation::Play() {
    if (!clip) return false;
    // The default clip gets its entry the first time it is played, so it needs no separate AddClip
    // call.
    if (!Find(clip->name())) AddClip(clip);
    return Play(clip->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (!target) {
        Debug::LogWarning("Animation: no clip named \"" + std::string(name) + "\"", this);
        return false;
    }
    // The other clips are cut off at once and their fades cancelled, and the target starts again
    // from 0 even if it was already playing.
    for (auto& e : states_) {
        if (&e.state == target) continue;
        e.state.enabled = false;
        e.state.weight = 0.0f;
        e.fadeSpeed = 0.0f;
    }
    target->enabled = true;
    target->weight = 1.0f;
    target->time = 0.0f;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = Find(name);
    if (!target) {
        Debug::LogWarning("Animation: no clip named \"" + std::string(name) + "\"", this);
        return;
    }
    if (fadeLength <= 0.0f) {
        Play(name);
        return;
    }
    for (auto& e : states_) {
        const bool isTarget = &e.state == target;
        // A target that is already playing keeps its time, so fading back to it does not make it
        // jump; a stopped one starts from the beginning.
        if (isTarget && !e.state.enabled) e.state.time = 0.0f;
        if (isTarget) e.state.enabled = true;
        e.fadeTarget = isTarget ? 1.0f : 0.0f;
        // The rate is weight per second for a full change from 0 to 1. With a length of 0.5 it is
        // 2, so a clip at weight 0.5 fades out in 0.25 seconds.
        e.fadeSpeed = 1.0f / fadeLength;
    }
}

void Animation::Stop() {
    for (auto& e : states_) {
        e.state.enabled = false;
        e.state.weight = 0.0f;
        e.state.time = 0.0f;
        e.fadeSpeed = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    for (auto& e : states_)
        if (e.name == name) {
            e.state.enabled = false;
            e.state.weight = 0.0f;
            e.state.time = 0.0f;
        }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const Entry& e) { return e.state.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const Entry* e = FindEntry(name);
    return e && e->state.enabled;
}

std::string Animation::playingClipName() const {
    const Entry* best = nullptr;
    // On equal weights the entry added earlier wins, because only a strictly greater weight
    // replaces it.
    for (const auto& e : states_)
        if (e.state.enabled && (!best || e.state.weight > best->state.weight)) best = &e;
    return best ? best->name : std::string();
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() { Step(Time::deltaTime()); }

void Animation::Step(float seconds) {
    for (auto& e : states_) {
        AnimationState& s = e.state;
        if (!s.enabled) continue;
        if (e.fadeSpeed > 0.0f) {
            const float step = e.fadeSpeed * seconds;
            // The min and max stop the weight exactly on its target, which is what lets the
            // equality test below end the fade. From 0.9 towards 1 with a step of 0.2, the result
            // is 1.
            s.weight = s.weight < e.fadeTarget ? std::min(e.fadeTarget, s.weight + step)
                                               : std::max(e.fadeTarget, s.weight - step);
            if (s.weight == e.fadeTarget) e.fadeSpeed = 0.0f;
            // A clip that has faded out is disabled before its time advances, so it no longer
            // counts as playing.
            if (s.weight <= 0.0f && e.fadeTarget == 0.0f) {
                s.enabled = false;
                continue;
            }
        }
        s.time += seconds * s.speed;
        const float len = s.length();
        // A clip with no length has no end to reach and stays enabled until it is stopped or faded
        // out.
        if (len <= 0.0f || s.time < len) continue;
        switch (WrapOf(e)) {
            case WrapMode::Loop:
            // The remainder is kept so that no time is lost at the seam: 2.5 seconds into a clip
            // of 2 continues at 0.5.
            case WrapMode::PingPong: s.time = std::fmod(s.time, len); break;
            // The clip holds its last moment and stays enabled, so isPlaying remains true until
            // something stops it.
            case WrapMode::ClampForever: s.time = len; break;
            default:
                s.enabled = false;
                s.weight = 0.0f;
                s.time = 0.0f;
                break;
        }
    }
}

}  // namespace engine
