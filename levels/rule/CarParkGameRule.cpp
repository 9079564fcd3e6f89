/*
 * Runs one level from start to result: Start loads the record and template, Update moves the
 * clock, and either MissionComplete or the clock running out ends play. isWin and isFail are
 * shared by both paths, so the first outcome blocks the other. A win passes through
 * MissionComplete, ShowWin and, 4 s later, ShowWinUI, which counts stars, pays coins and unlocks
 * the next level. Panels freeze the game through TimeManager's scale.
 */
#include "levels/rule/CarParkGameRule.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TruckTrailer.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Toggle.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "shell/TimeManager.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "shell/scenes/Loading.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/named/UITween.h"
#include "ui/scenes/SceneLoading.h"
#include "levels/rule/CarParkUICtrl.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/rule/FreshCarColliders.h"
#include "levels/rule/InGameMission.h"
#include "levels/minimap/MissionArrow.h"
#include "vehicles/look/PartyBus.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game {

// Set in Awake and cleared in OnDestroy, so it can be null when no level is loaded.
engine::Ref<CarParkGameRule> CarParkGameRule::single;

namespace {

void RequestInterstitial() { SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true); }

// Whole seconds of a clock value; a clock that is not a number counts as none left.
int WholeSeconds(float seconds) { return std::isfinite(seconds) ? static_cast<int>(seconds) : 0; }

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

void CarParkGameRule::Awake() {
    single = this;
    RequestInterstitial();
}

void CarParkGameRule::Start() {
    engine::NotificationCenter::Default().AddObserver(this, "MissionComplete");
    Main* main = Main::Sington();
    int n = main->GetUserData()->nowlevel();
    std::shared_ptr<VexLevelDataData> record = main->GetNowLevelData(n);
    // An empty Key marks a record of no level. Level 1 then stands in: level holds the number
    // really played, while the user's nowlevel stays as it was.
    if (record->Key.empty()) {
        engine::Debug::LogError("The chosen level " + std::to_string(n) + " does not exist; level 1 is played", this);
        n = 1;
        record = main->GetNowLevelData(n);
    }
    level = n;
    if (ingameMission) ingameMission->InitData(*record);
    Invoke("PlayMusic", 0.1f);
    if (!EditorLevel) {
        const std::string path = "Level/Level" + std::to_string(n);
        if (auto* prefab = engine::Resources::Load<engine::ObjectTemplate>(path)) leveobj = engine::Instantiate(prefab);
        else engine::Debug::LogError("No level template \"" + path + "\"; the level has no missions", this);
        time = record->Time();
    } else {
        // An editor level loads no template and has no limit. Its clock counts up from above zero,
        // because Update takes zero or less as time out.
        time = 1.0f;
    }
    // StarMarks reads level and compares against time, so both are set before it starts.
    StartCoroutine(StarMarks());
    startDecreaseTime = true;
}

void CarParkGameRule::OnDestroy() {
    engine::AudioManager::StopAllOfSound("Slime_Flow_Loop");
    // Another rule may have taken over single in its own Awake by now; clearing it unchecked would
    // lose that one.
    if (single == this) single = nullptr;
}

void CarParkGameRule::PlayMusic() { engine::AudioManager::StartPlaylist("InGame"); }

void CarParkGameRule::Update() {
    const float dt = engine::Time::deltaTime();
    // The countdown stops once isWin is set, so the stars and time bonus counted 4 s later still
    // use the time left at the goal.
    if (EditorLevel) time += dt;
    else if (time > 0.0f && !isWin && startDecreaseTime) time -= dt;
    // A level already won never times out: one outcome, one panel.
    if (time <= 0.0f && !isFail && !isWin) {
        // Set at once although the panel comes a second later, so a goal reached in that second no
        // longer wins and this branch runs once.
        isFail = true;
        if (uiCtrl) uiCtrl->ShowInfo("Time Out!");
        engine::Tweens::DelayedCall(1.0f, [this] { ShowFail(); }, true).SetLink(this);
        engine::AudioManager::PlaySound("TimeOut");
    }
}

void CarParkGameRule::ShowFail() {
    RequestInterstitial();
    TimeManager::set_scale(0.0f);
    engine::AudioManager::StopAllOfSound("police");
    if (uiCtrl) uiCtrl->OpenFail();
}

// Call this once userCar is set, as partyBus is looked up on it. With a dinosaur the trailer is
// let go after 3.5 s together with the collider refresh, otherwise after 0.5 s. The arrow's target
// is then looked up again every second.
void CarParkGameRule::initcar(bool isLoadDinosaur) {
    if (userCar) partyBus = userCar->gameObject()->GetComponent<PartyBus>();
    if (isLoadDinosaur) Invoke("setCarIsKinematic", 3.5f);
    else engine::Tweens::DelayedCall(0.5f, [this] { ReleaseTrailer(); }, true).SetLink(this);
    InvokeRepeating("FreashLookTarget", 0.1f, 1.0f);
}

void CarParkGameRule::ReleaseTrailer() {
    if (!userTruckTrailer) {
        engine::Debug::LogWarning("The vehicle has no trailer to release", this);
        return;
    }
    // With no parent the trailer is no longer carried along by the vehicle's transform.
    userTruckTrailer->transform()->SetParent(nullptr);
}

// Refreshes the vehicle's colliders, if it has that component, and releases the trailer; no
// kinematic flag is changed here.
void CarParkGameRule::setCarIsKinematic() {
    if (!userCar) {
        engine::Debug::LogError("No vehicle to hold still", this);
        return;
    }
    if (auto* colliders = userCar->gameObject()->GetComponent<FreshCarColliders>()) colliders->freshOpenColliders();
    ReleaseTrailer();
}

void CarParkGameRule::FreashLookTarget() {
    if (userCar && arrow && ingameMission)
        arrow->lookTarget = ingameMission->GetNearestTarget(userCar->transform(), arrowLookOther);
    // When no other target is left, the arrow returns to the main ones. It has no target until the
    // next repeat of this call, up to a second later.
    if (arrowLookOther && arrow && !arrow->lookTarget) ChangeToLookMain();
}

void CarParkGameRule::ChangeToLookMain() {
    if (arrow) arrow->ChangeColor(0, 1, 0, 1);
    arrowLookOther = false;
}

// Colour and arrowLookOther change together: red for the other targets, green for the main ones.
// The target itself changes at the next FreashLookTarget.
void CarParkGameRule::ChangeToLookOther() {
    if (arrow) arrow->ChangeColor(1, 0, 0, 1);
    arrowLookOther = true;
}

void CarParkGameRule::FreshPloughPessent(float missionOffsetFinishPercent) {
    if (!uiCtrl) return;
    // The argument runs from 0 to 100 while the fill runs from 0 to 1: 45.7 fills 0.457 of the
    // image and reads "45%", as the text is cut to whole numbers.
    if (uiCtrl->ploughPessentImage) uiCtrl->ploughPessentImage->set_fillAmount(missionOffsetFinishPercent / 100.0f);
    if (uiCtrl->ploughText)
        uiCtrl->ploughText->text = std::to_string(WholeSeconds(missionOffsetFinishPercent)) + "%";
}

// The map objects and the plough display take turns; ChangeToMap is the reverse.
void CarParkGameRule::ChangeToPloughPesent() {
    for (auto& map : MapObj) SetActive(map, false);
    SetActive(PloughObj, true);
}

void CarParkGameRule::ChangeToMap() {
    for (auto& map : MapObj) SetActive(map, true);
    SetActive(PloughObj, false);
}

void CarParkGameRule::showCompleteTip() { UITween::ShowTween("CompleteTipPanel"); }

void CarParkGameRule::hideCompleteTip() { UITween::HideTween("CompleteTipPanel"); }

void CarParkGameRule::MissionComplete() {
    // One outcome per level: a second goal, or a goal after the time ran out, pays nothing.
    if (isWin || isFail) return;
    showCompleteTip();
    if (userCar) {
        userCar->canControl = false;
        engine::GameObject* vehicle = userCar->gameObject();
        // Taking control away would not stop a moving vehicle, so its velocity is cleared too, and
        // the trailer's below, as that has a body of its own.
        if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) body->set_velocity(engine::Vector3::zero());
        for (auto* source : vehicle->GetComponentsInChildren<engine::AudioSource>(true)) source->set_enabled(false);
        if (auto* trailer = engine::GameObject::FindObjectOfType<engine::TruckTrailer>())
            if (auto* body = trailer->rigidbody()) body->set_velocity(engine::Vector3::zero());
    }
    engine::AudioManager::StopAllOfSound("police");
    // nowCameraIndex is not changed by this, so it still names the preset used during play.
    ChangeCamera("Cam2");
    ShowWin();
}

void CarParkGameRule::ShowWin() {
    RequestInterstitial();
    TimeManager::set_scale(0.5f);
    engine::AudioManager::StopAllPlaylists();
    engine::AudioManager::PlaySound("LevelComplete");
    isWin = true;
    // The last argument makes the delay ignore the time scale, so the panel comes after 4 real
    // seconds despite the half speed.
    engine::Tweens::DelayedCall(4.0f, [this] { ShowWinUI(); }, true).SetLink(this);
}

void CarParkGameRule::ShowWinUI() {
    hideCompleteTip();
    TimeManager::set_scale(0.0f);
    if (uiCtrl) uiCtrl->OpenWin();
    // The panel's tweens and stars are all hidden first, so only the stars earned below come into
    // view.
    for (const char* tween : {"winOver", "Star1", "Star2", "Star3"}) UITween::SetTweenHide(tween);
    SetActive(star1, false);
    SetActive(star2, false);
    SetActive(star3, false);

    Main* main = Main::Sington();
    std::shared_ptr<VexLevelDataData> record = main->GetNowLevelData(level);
    int stars = 0;
    float d = 1.0f;
    // Each star needs strictly more time left than its mark. With marks 10, 30 and 60 and 45 s
    // left, the first two are earned: stars is 2 and d is 1.3 + 0.3 = 1.6, so "winOver" shows
    // after 1.6 s and the next step follows at 2.1 s.
    if (time > record->g1st()) {
        SetActive(star1, true);
        UITween::ShowTween("Star1");
        stars = 1;
        d = 1.3f;
    }
    if (time > record->g2st()) {
        SetActive(star2, true);
        UITween::ShowTween("Star2");
        stars += 1;
        d += 0.3f;
    }
    if (time > record->g3st()) {
        SetActive(star3, true);
        UITween::ShowTween("Star3");
        stars += 1;
        d += 0.3f;
    }
    int newStars = 0;
    int starBonus = 0;
    // Only stars beyond the stored best pay. With a best of 1, 3 stars now and money 100, newStars
    // is 2 and the bonus 200; playing again with 3 or fewer pays no star bonus and leaves the best
    // alone.
    if (record->nowStars() < stars) {
        newStars = stars - record->nowStars();
        // The product is formed in 64 bits, so it cannot overflow an int before it is clamped.
        starBonus = CoinMath::Clamp(int64_t{record->money()} * newStars);
        record->set_nowStars(stars);
    }
    // Past the last level this is a record of no level, which keeps nothing.
    main->GetNowLevelData(level + 1)->set_isunlcok(true);
    const int seconds = WholeSeconds(time);
    // Seconds are cut before the rate is applied, and the result is cut again: 12.9 s at a rate of
    // 1.5 counts as 12 s and gives 18.
    const int timeBonus = WholeSeconds(timeBonusRate * static_cast<float>(seconds));
    if (uiCtrl)
        uiCtrl->SetWinInfo(starBonus, nowMoney, timeBonus,
                           "x" + std::to_string(newStars) + "    x" + std::to_string(record->money()),
                           "x" + std::to_string(nowMoney) + "    x1",
                           "x" + std::to_string(seconds) + "    x" + engine::ToText(timeBonusRate));
    auto user = main->GetUserData();
    // The parts are added in 64 bits as well, before CoinMath joins them to the balance.
    user->set_money(CoinMath::Add(user->money(), int64_t{starBonus} + timeBonus + nowMoney));
    // Headless runs and the play scripts' checks read the outcome from these two lines.
    engine::Debug::Log("Level " + std::to_string(level) + " won: " + std::to_string(stars) + " stars, " +
                       engine::ToText(time) + " s left");
    engine::Debug::Log("Coins: " + std::to_string(starBonus) + " for " + std::to_string(newStars) + " new stars + " +
                       std::to_string(timeBonus) + " for " + std::to_string(seconds) + " s + " +
                       std::to_string(nowMoney) + " from the level = " + std::to_string(user->money()));

    const std::string levelId = std::to_string(main->GetUserData()->nowlevel());
    // These delays must ignore the time scale: it is 0 while the panel is open, and a scaled delay
    // would never end.
    engine::Tweens::DelayedCall(d, [] { UITween::ShowTween("winOver"); }, true).SetLink(this);
    // levelId is captured by value because this runs long after ShowWinUI has returned. With a
    // rating handler the buttons wait for its callback; without one they show right away.
    engine::Tweens::DelayedCall(d + 0.5f, [this, levelId] {
        if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
            rateme->CompleteLevel(levelId, [this] { showWinButtons(); });
        else
            showWinButtons();
    }, true).SetLink(this);
    TimeManager::set_scale(0.0f);
}

void CarParkGameRule::showWinButtons() { UITween::ShowTween("winOver1"); }

// Follows the falling clock past the three star marks and shows the next one as the time to beat.
// It expects s3Time to be the largest and s1Time the smallest. With 60, 30 and 10 the text reads
// 60 until the clock gets there, then 30, then 10. A mark already passed does not wait.
engine::Routine CarParkGameRule::StarMarks() {
    std::shared_ptr<VexLevelDataData> record = Main::Sington()->GetNowLevelData(level);
    s1Time = record->g1st();
    s2Time = record->g2st();
    s3Time = record->g3st();
    ShowBestTime(s3Time);
    while (time > s3Time) co_await engine::NextFrame();
    // The tween numbers run against the marks: BestStar1 goes with s3Time, the first to be lost.
    UITween::ShowTween("BestStar1");
    ShowBestTime(s2Time);
    while (time > s2Time) co_await engine::NextFrame();
    UITween::ShowTween("BestStar2");
    ShowBestTime(s1Time);
    while (time > s1Time) co_await engine::NextFrame();
    UITween::ShowTween("BestStar3");
    ShowBestTime(s1Time);
}

void CarParkGameRule::ShowBestTime(float seconds) {
    if (uiCtrl && uiCtrl->bestTime) uiCtrl->bestTime->text = CarParkUICtrl::GetTimeString(seconds);
}

// An unknown preset name is left to the follow camera; only a missing camera is reported here.
void CarParkGameRule::ChangeCamera(const std::string& preset) {
    if (followCamera) followCamera->ChangeCameraByName(preset);
    else engine::Debug::LogError("No follow camera for the view \"" + preset + "\"", this);
}

bool CarParkGameRule::CarCanControl() const { return userCar && userCar->canControl; }

void CarParkGameRule::ShowPause() {
    // A won level is saved when its panel shows after the slow motion; a pause in between
    // would let Restart or Menu leave before that and lose the win.
    if (isWin) return;
    RequestInterstitial();
    TimeManager::set_scale(0.0f);
    if (uiCtrl) uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
    // Nothing pauses the siren group while paused (sounds run on real time), so there is
    // no group to resume here. Inside the win's slow motion the game resumes at its pace.
    TimeManager::set_scale(isWin ? 0.5f : 1.0f);
    if (uiCtrl) uiCtrl->ClosePause();
}

// A panel may have left the scale at 0, so it goes back to 1 before the load; OnLevelSelect and
// OnReset do the same.
void CarParkGameRule::OnMenu() {
    TimeManager::set_scale(1.0f);
    Loading::LoadScene("Cover", "Loading");
}

void CarParkGameRule::OnLevelSelect() {
    TimeManager::set_scale(1.0f);
    Loading::LoadScene("Garage", "Loading");
}

void CarParkGameRule::OnReset() {
    TimeManager::set_scale(1.0f);
    Loading::LoadScene(SceneLoading::GetCurrentSceneName(), "Loading");
}

void CarParkGameRule::OnNextLevel() {
    Main* main = Main::Sington();
    auto user = main->GetUserData();
    // An empty Key means there is no further level: the player goes to the cover and nowlevel
    // stays on the last one. Otherwise nowlevel moves on before the garage loads.
    if (main->GetNowLevelData(user->nowlevel() + 1)->Key.empty()) {
        Loading::LoadScene("Cover", "Loading");
        return;
    }
    user->set_nowlevel(user->nowlevel() + 1);
    Loading::LoadScene("Garage", "Loading");
}

void CarParkGameRule::CameraNextChange() {
    // In the dinosaur state the button only swaps two fixed views and leaves nowCameraIndex alone,
    // so BackToNormal can return to the earlier preset.
    if (isDinosaurState) {
        if (followCamera) ChangeCamera(followCamera->cameraName == "Dinosaur" ? "Dinosaur1" : "Dinosaur");
        return;
    }
    // This also guarantees that userCar is set, which the code below relies on.
    if (!CarCanControl()) return;
    if (cameraList.empty()) {
        engine::Debug::LogError("The level has no camera list to cycle", this);
        return;
    }
    nowCameraIndex += 1;
    // Wraps round at the end: with three presets, index 2 becomes 3 and then 0. A negative index
    // also starts again at 0.
    if (nowCameraIndex >= static_cast<int>(cameraList.size()) || nowCameraIndex < 0) nowCameraIndex = 0;
    const std::string& preset = cameraList[static_cast<size_t>(nowCameraIndex)];
    if (auto* truck = userCar->gameObject()->GetComponent<DinosaurCarContral>()) {
        // Cam4 is the one preset that hides the man; each other preset brings him back.
        if (preset == "Cam4") truck->hideMan();
        else truck->showMan();
    }
    ChangeCamera(preset);
}

void CarParkGameRule::OnPolugh(bool isOn) {
    engine::AudioManager::PlaySound("PloughMachine");
    if (isOn) {
        if (ploughButton) ploughButton->ChangeToSelect();
        // partyBus stays null unless initcar found that component on the vehicle, so other
        // vehicles change only the button.
        if (partyBus) partyBus->ChangeToLowSpeed();
    } else {
        if (ploughButton) ploughButton->ChangeToNormal();
        if (partyBus) partyBus->ChangeToHighSpeed();
    }
}

// Returns to the preset nowCameraIndex still names and hands control back. Control comes back even
// when there is no valid preset, so a missing list does not leave the player stuck.
void CarParkGameRule::BackToNormal() {
    if (!cameraList.empty() && nowCameraIndex >= 0 && nowCameraIndex < static_cast<int>(cameraList.size()))
        ChangeCamera(cameraList[static_cast<size_t>(nowCameraIndex)]);
    else engine::Debug::LogError("The level has no camera list to go back to", this);
    if (userCar) userCar->canControl = true;
}

void CarParkGameRule::changeScene() { UITween::ShowTween("maskbg"); }

}  // namespace game
