/*
 * Follows a target from behind with settings copied out of named presets. A preset change goes
 * through Apply, either at once or from FadeChange in the middle of a fade, and UpdateCamera then
 * works from the copied fields. The rig itself carries the follow position and heading, while its
 * AnchorPoint child carries the preset's offsets and the shift for walls. The wall test runs last
 * and leaves its result in crossWallOffset for the next call.
 */
#include "vehicles/camera/SmoothFollow.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Time.h"
#include "ui/dialogs/FadeEffect.h"

namespace game {

namespace {

// Every active object below `root` (and `root`) named `name`, the last in hierarchy order.
engine::Transform* LastActiveNamed(engine::Transform* root, std::string_view name) {
    // An inactive object ends the search here, so nothing beneath it can be found.
    if (!root || !root->gameObject()->activeInHierarchy()) return nullptr;
    engine::Transform* found = root->gameObject()->name() == name ? root : nullptr;
    // Later children overwrite earlier finds, and a match below root replaces root itself.
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::Transform* below = LastActiveNamed(root->GetChild(i), name)) found = below;
    return found;
}

}  // namespace

// With duplicate names the first preset wins; an unknown name gives an empty result, which Apply
// turns into a log line.
std::optional<SmoothFollowData> SmoothFollow::ReturnCamera(const std::string& getCameraName) const {
    for (const SmoothFollowData& preset : cameraList)
        if (preset.name == getCameraName) return preset;
    return std::nullopt;
}

// Replaces every preset of that name, duplicates included. The fields in use don't change until
// the preset is applied again.
void SmoothFollow::FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData) {
    for (SmoothFollowData& preset : cameraList)
        if (preset.name == getCameraName) preset = newData;
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName) { Apply(ReturnCamera(getCameraName)); }

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime) {
    std::optional<SmoothFollowData> preset = ReturnCamera(getCameraName);
    // The preset is looked up and copied now, so editing the list during the fade doesn't alter
    // the pending switch. An unknown name still fades, and FadeChange then leaves the camera as it
    // was.
    hasSfdsave = preset.has_value();
    if (preset) sfdsave = *preset;
    // The method is passed as text, so this string has to match the name of FadeChange.
    FadeEffect::DoFade(ftime, gameObject(), "FadeChange", keeptime);
}

void SmoothFollow::FadeChange() {
    Apply(hasSfdsave ? std::optional<SmoothFollowData>(sfdsave) : std::nullopt);
}

void SmoothFollow::Apply(const std::optional<SmoothFollowData>& preset) {
    if (!preset) {
        engine::Debug::Log("没有这个名字的摄像头.");
        return;
    }
    cameraName = preset->name;
    distance = preset->distance;
    height = preset->height;
    heightDamping = preset->heightDamping;
    rotationDamping = preset->rotationDamping;
    distanceScale = preset->distanceScale;
    angleOffset = preset->angleOffset;
    positionOffset = preset->positionOffset;
    rotationOffset = preset->rotationOffset;
    isDetectWall = preset->isDetectWall;
    cullLayer = preset->cullLayer;
    isFirstPerson = preset->isFirstPerson;
    // Drops the wall shift measured for the previous view, which would otherwise pull the new one
    // off its place.
    crossWallOffset = engine::Vector3();
    // The marker is searched for only on a preset change, not each frame, so target has to be set
    // before a first-person preset is applied.
    if (isFirstPerson) FindFirstPersonTarget();
}

void SmoothFollow::FindFirstPersonTarget() {
    firstPersonTarget.Reset();
    firstPersonTarget.Reset(LastActiveNamed(target.get(), "FirstPersonCameraTarget"));
}

void SmoothFollow::UpdateCamera(bool ignoreTimedeltaTime) {
    engine::Transform* followed = target.get();
    if (!followed) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* rig = transform();

    // The call that finds the anchor only stores it; the offsets are applied from the next call
    // on.
    if (!AnchorPoint) {
        AnchorPoint.Reset(rig->Find("AnchorPoint"));
    } else if (ignoreTimedeltaTime) {
        AnchorPoint->set_localPosition(positionOffset);
        AnchorPoint->set_localRotation(engine::Quaternion::Euler(rotationOffset));
    } else {
        // A frame of 0.02 s covers a fifth of the remaining way; frames of 0.1 s or longer cover
        // all of it.
        const float t = engine::Mathf::Clamp01(10.0f * dt);
        AnchorPoint->set_localPosition(engine::Vector3::Lerp(AnchorPoint->localPosition(), positionOffset + crossWallOffset, t));
        AnchorPoint->set_localRotation(
            engine::Quaternion::Lerp(AnchorPoint->localRotation(), engine::Quaternion::Euler(rotationOffset), t));
    }

    // First person copies the marker without damping and skips the wall test; without a marker the
    // rig stays where it is.
    if (isFirstPerson) {
        if (engine::Transform* marker = firstPersonTarget.get()) {
            rig->set_position(marker->position());
            rig->set_forward(marker->forward());
        }
        return;
    }

    // The sum may pass 360: a heading of 350 with an offset of 20 gives 370, which LerpAngle
    // treats as 10.
    const float wantedHeading = followed->eulerAngles().y + angleOffset;
    const float wantedHeight = followed->position().y + height * distanceScale;
    float heading = rig->eulerAngles().y;
    float currentHeight = rig->position().y;
    if (ignoreTimedeltaTime) {
        heading = wantedHeading;
        currentHeight = wantedHeight;
    } else {
        heading = engine::Mathf::LerpAngle(heading, wantedHeading, rotationDamping * dt);
        currentHeight = engine::Mathf::Lerp(currentHeight, wantedHeight, heightDamping * dt);
    }

    // Only the heading turns the offset, so the target's pitch and roll don't swing the camera.
    // The height is replaced just below by its separately damped value.
    engine::Vector3 position = followed->position() -
                               engine::Quaternion::Euler(0, heading, 0) * engine::Vector3::forward() * (distance * distanceScale);
    position.y = currentHeight;
    rig->set_position(position);
    rig->LookAt(followed->position());

    if (isDetectWall) {
        const engine::Vector3 from = followed->position();
        // Ends the line a tenth short of the camera: at 10 units from the target it tests the
        // first 9.
        const engine::Vector3 to = engine::Vector3::Lerp(position, from, 0.1f);
        engine::RaycastHit hit;
        // The hit is converted to the rig's space because the anchor is placed by local position,
        // so this must follow the rig's move and LookAt.
        if (engine::Physics::Linecast(from, to, hit, static_cast<uint32_t>(cullLayer)))
            crossWallOffset = rig->InverseTransformPoint(hit.point) + positionOffset;
        else
            crossWallOffset = engine::Vector3();
    }
}

void SmoothFollow::Update() {
    // The three callbacks share one updateType test, so just one of them moves the camera and
    // damping isn't applied twice.
    if (updateType == SmoothFollowUpdateType::Update) UpdateCamera(false);
}

void SmoothFollow::LateUpdate() {
    if (updateType == SmoothFollowUpdateType::LateUpdate) UpdateCamera(false);
}

void SmoothFollow::FixedUpdate() {
    if (updateType == SmoothFollowUpdateType::FixedUpdate) UpdateCamera(false);
}

}  // namespace game
