#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "vehicles/camera/SmoothFollowData.h"
#include "vehicles/camera/SmoothFollowUpdateType.h"

namespace game {

// The in-level camera rig: follows `target` from behind and above with damped turning and
// climbing, or sits at the target's "FirstPersonCameraTarget" marker, pulls the camera in
// front of walls, and switches between named presets. The rig's direct child "AnchorPoint"
// carries the preset's offsets and the wall correction; the camera sits on or under it.
class SmoothFollow : public engine::Behaviour {
public:
    std::string cameraName = "Camera1";  // preset applied last
    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::Update;
    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 0.0f;
    float heightDamping = 0.0f;
    float distanceScale = 1.0f;
    float angleOffset = 0.0f;
    engine::Vector3 positionOffset;
    engine::Vector3 rotationOffset;
    bool isDetectWall = false;
    bool isFirstPerson = false;
    int cullLayer = 0;
    engine::Vector3 crossWallOffset;  // wall correction added to the anchor's position
    std::vector<SmoothFollowData> cameraList;
    engine::Ref<engine::Transform> AnchorPoint;
    SmoothFollowData sfdsave;  // the preset kept for a switch behind a fade
    bool hasSfdsave = false;   // false: the kept switch named no preset
    engine::Ref<engine::Transform> firstPersonTarget;

    // The first preset of that exact name, or none.
    std::optional<SmoothFollowData> ReturnCamera(const std::string& getCameraName) const;
    // Replaces every preset of that name.
    void FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData);
    void ChangeCameraByName(const std::string& getCameraName);
    void ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime);
    // The fader's answer at full black: applies the kept preset.
    void FadeChange();

    // One follow step; true places everything at its goal without damping.
    void UpdateCamera(bool ignoreTimedeltaTime);

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Apply(const std::optional<SmoothFollowData>& preset);
    void FindFirstPersonTarget();
};

}  // namespace game
