#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/runtime/NotificationCenter.h"

namespace engine {
class CarController;
class Toggle;
class TruckTrailer;
}  // namespace engine

namespace game {

class CarParkUICtrl;
class InGameMission;
class MissionArrow;
class PartyBus;
class SmoothFollow;
class TwoStateButton;

// The one rule of the play scene: loads the chosen level, runs the countdown and the star
// marks, wins on "MissionComplete" (stars, coins, next level unlocked) or fails on time-out,
// and serves the HUD's buttons. Nodes, the HUD and vehicle parts reach it through `single`.
class CarParkGameRule : public engine::Behaviour {
public:
    static engine::Ref<CarParkGameRule> single;

    engine::Ref<engine::CarController> userCar;
    engine::Ref<engine::TruckTrailer> userTruckTrailer;
    engine::Ref<PartyBus> partyBus;
    engine::Ref<SmoothFollow> followCamera;
    std::vector<std::string> cameraList;
    int nowCameraIndex = 0;
    engine::Ref<CarParkUICtrl> uiCtrl;
    engine::Ref<InGameMission> ingameMission;
    engine::Ref<MissionArrow> arrow;
    bool arrowLookOther = false;
    float time = 100.0f;
    int level = 1;
    float s1Time = 0.0f;
    float s2Time = 0.0f;
    float s3Time = 0.0f;
    bool isWin = false;
    bool isFail = false;
    bool startDecreaseTime = false;
    bool EditorLevel = false;
    int nowMoney = 0;
    float timeBonusRate = 10.0f;
    engine::Ref<engine::GameObject> star1;
    engine::Ref<engine::GameObject> star2;
    engine::Ref<engine::GameObject> star3;
    engine::Ref<engine::GameObject> leveobj;
    engine::Ref<TwoStateButton> ploughButton;
    engine::Ref<engine::Toggle> plougToggle;
    std::vector<engine::Ref<engine::GameObject>> MapObj;
    engine::Ref<engine::GameObject> PloughObj;
    engine::Ref<engine::GameObject> dinosaur;
    bool isDinosaurState = false;
    engine::Ref<engine::GameObject> light;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayMusic();
    void MissionComplete();
    void ShowWin();
    void ShowWinUI();
    void ShowFail();
    void showWinButtons();

    void initcar(bool isLoadDinosaur);
    void setCarIsKinematic();
    void FreashLookTarget();
    void ChangeToLookMain();
    void ChangeToLookOther();

    void FreshPloughPessent(float missionOffsetFinishPercent);
    void ChangeToPloughPesent();
    void ChangeToMap();
    void showCompleteTip();
    void hideCompleteTip();

    void ShowPause();
    void HidePause();
    void OnMenu();
    void OnLevelSelect();
    void OnReset();
    void OnNextLevel();
    void CameraNextChange();
    void OnPolugh(bool isOn);
    void BackToNormal();
    void changeScene();

private:
    engine::Routine StarMarks();
    void ReleaseTrailer();
    void ShowBestTime(float seconds);
    // The follow camera's preset, when there is a follow camera.
    void ChangeCamera(const std::string& preset);
    bool CarCanControl() const;
};

}  // namespace game
