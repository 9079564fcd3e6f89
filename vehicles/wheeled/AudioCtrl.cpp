/*
 * Blends two looping sound layers on each update from the throttle and the vehicle's speed. Start
 * creates the layers and finds the vehicle, and Update does nothing while one of the three is
 * missing. The pitch is kept between updates so that it can glide down after the throttle is
 * released.
 */
#include "vehicles/wheeled/AudioCtrl.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/input/CarInput.h"
#include "platform/runtime/Time.h"
#include "shell/TimeManager.h"
#include "vehicles/wheeled/VehicleController.h"

namespace game {

namespace {
constexpr float kPitchPerMetrePerSecond = 0.1f;
}

engine::AudioSource* AudioCtrl::AddLayer(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->spatialBlend = 0.5f;
    // Content may leave a layer without a clip; such a layer stays quiet.
    if (clip) source->Play();
    return source;
}

void AudioCtrl::Start() {
    motoSound = AddLayer(lowClip);
    runSound = AddLayer(hightClip);
    motoSound->pitch = motoPitch;
    car = GetComponent<VehicleController>();
    if (!car) engine::Debug::LogError("AudioCtrl needs a VehicleController on its object", this);
}

void AudioCtrl::Update() {
    if (!car || !motoSound || !runSound) return;
    float dt = engine::Time::deltaTime();
    const std::string& throttleName = car->ThrottleAxisName;
    // Any non-zero axis value counts as throttle, so a negative one drives the running layer too.
    bool throttle = !throttleName.empty() && engine::CarInput::GetAxis(throttleName) != 0.0f;
    if (throttle) {
        float speed = car->rigibody ? car->rigibody->velocity().magnitude() : 0.0f;
        // With maxPitch at 0.6, a speed of 3 gives pitch 0.3 and a share of 0.5 for both layers;
        // from 6 upwards the running layer heads for full volume and the idle layer for silence.
        // The inner max keeps the upper bound from falling below the lower one, which clamp
        // requires.
        pitch = std::clamp(speed * kPitchPerMetrePerSecond, 0.0f, std::max(maxPitch, 0.0f));
        float share = maxPitch > 0.0f ? pitch / maxPitch : 0.0f;
        // A volume moves by at most dt per update, so a full fade takes about one second.
        runSound->volume = engine::Mathf::MoveTowards(runSound->volume, share, dt);
        motoSound->volume = engine::Mathf::MoveTowards(motoSound->volume, 1.0f - share, dt);
    } else {
        motoSound->volume = engine::Mathf::MoveTowards(motoSound->volume, 1.0f, dt);
        runSound->volume = engine::Mathf::MoveTowards(runSound->volume, 0.0f, dt);
        pitch = engine::Mathf::MoveTowards(pitch, 0.0f, dt);
    }
    runSound->pitch = pitch;
    // This comes last so that it overrides the blending above. After a pause both layers fade in
    // again from zero.
    if (TimeManager::scale() == 0.0f) {
        motoSound->volume = 0.0f;
        runSound->volume = 0.0f;
    }
}

}  // namespace game
