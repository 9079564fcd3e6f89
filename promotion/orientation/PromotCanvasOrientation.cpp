/*
 * OnEnable checks the canvas, restarts the detection delay and applies the target screen config;
 * OnDisable applies the old one. Once the delay has run out, Update compares screen and canvas
 * each frame, and a mismatch starts the SetCanvasOrientation coroutine. inChangeCanvasOrientation
 * holds off further checks and object switching while that coroutine runs. Comparisons use two
 * classes, Portrait and LandscapeLeft, so finer orientations are clamped first.
 */
#include "promotion/orientation/PromotCanvasOrientation.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "promotion/PromotDebug.h"

namespace game::PromotSystem {

using engine::Screen;
using engine::ScreenOrientation;

namespace {

const char* Name(ScreenOrientation o) { return ScreenOrientationConfig::OrientationName(o); }

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// Objects already in the wanted state are left alone, which matters because Update can come here
// every frame.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items)
        if (item && item->activeSelf() != flag) item->SetActive(flag);
}

}  // namespace

ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    // In the editor the view's shape stands in for the screen orientation. A square view counts as
    // portrait, both here and in deviceOrientation.
    if (engine::Application::isEditor())
        return Screen::height() >= Screen::width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    return IsLandscape(Screen::orientation()) ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ScreenOrientation PromotCanvasOrientation::deviceOrientation() {
    if (engine::Application::isEditor())
        return Screen::width() > Screen::height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    switch (engine::Input::deviceOrientation()) {
        case engine::DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        case engine::DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        // Any other reading falls back to the screen's own orientation, which is not clamped and
        // may therefore be LandscapeRight.
        default: return Screen::orientation();
    }
}

engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    // _rootParentItem doubles as the mark that the search has been made. Without it, an object
    // with no scaler above it would repeat the search on every call. A scaler assigned beforehand
    // is kept.
    if (!_rootCanvasScaler && !_rootParentItem) _rootCanvasScaler = GetComponentInParent<engine::CanvasScaler>(true);
    if (!_rootParentItem) {
        engine::Transform* top = transform();
        while (top->parent()) top = top->parent();
        _rootParentItem = top;
    }
    return _rootCanvasScaler.get();
}

ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    // Without a scaler the answer is only a default, so callers that need a real canvas test
    // rootCanvasScaler first.
    if (!scaler) return ScreenOrientation::LandscapeLeft;
    const engine::Vector2 r = scaler->referenceResolution;
    return r.x < r.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

bool PromotCanvasOrientation::CanvasFits(ScreenOrientation target) {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    // Equal sides have to be caught before the comparison: canvasOrientation reports landscape for
    // them, so a portrait screen would otherwise ask for a switch on every check, and swapping
    // equal sides changes nothing.
    if (scaler && scaler->referenceResolution.x == scaler->referenceResolution.y) return true;
    return ScreenOrientationConfig::ClampScreenOrientationType(target) == canvasOrientation();
}

void PromotCanvasOrientation::DebugLog(const std::string& line) const {
    if (showDebugLog) PromotDebug::Log(line, gameObject());
}

void PromotCanvasOrientation::SetScreenStateItems() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    // A square canvas fits both classes: the screen says which objects belong.
    const bool square = scaler && scaler->referenceResolution.x == scaler->referenceResolution.y;
    // The objects follow the canvas and not the screen, so during the detection delay they still
    // match the layout in use. A 1080 by 1920 canvas keeps its portrait objects until its sides
    // are swapped.
    SetScreenStateItems(scaler && !square ? canvasOrientation() : screenOrientation());
}

// Expects a clamped state: LandscapeRight or PortraitUpsideDown would switch both lists off. An
// object in both lists ends up as the landscape list says, because that one is applied second.
void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation state) {
    SetActive(portraitStateItems, state == ScreenOrientation::Portrait);
    SetActive(landscapeStateItems, state == ScreenOrientation::LandscapeLeft);
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    // A flag left set from an earlier change would keep Update from ever checking again.
    inChangeCanvasOrientation = false;
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    DebugLog(engine::Format(" detect : {0}, delay : {1}", detectCanvasOrientation, detectCanvasOrientationLeft));
    SetDeviceToScreenOrientation(targetScreenOrientation);
}

void PromotCanvasOrientation::Update() {
    // The delay is counted once per enabling. After it has expired, this check runs every frame in
    // which no change is under way.
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0.0f) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        const bool hasCanvas = rootCanvasScaler() != nullptr;
        DebugLog(engine::Format(" target : {0}, Canvas : {1}, Device : {2}, Delay Left{3}, inchangeing {4}",
                                Name(screenOrientation()), hasCanvas ? Name(canvasOrientation()) : " null Canvas",
                                Name(deviceOrientation()), detectCanvasOrientationLeft, inChangeCanvasOrientation));
    }
    // Unscaled time keeps the countdown going while the game clock is stopped. It stops counting
    // once below zero.
    if (detectCanvasOrientationLeft >= 0.0f) detectCanvasOrientationLeft -= engine::Time::unscaledDeltaTime();
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
        SetScreenStateItems();
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    const ScreenOrientation target = screenOrientation();
    if (!CanvasFits(target)) {
        SetCanvasToOrientation(target);
        return;
    }
    // The placeholders are not in argument order: {3} is the time and is printed last, while {4}
    // and {5} are the delay and the flag.
    DebugLog(engine::Format(
        "CheckCanvasOrientation target : {0}, Canvas : {1}, Device : {2}, Delay Left{4}, inchangeing {5}, Time: {3} ",
        Name(target), Name(canvasOrientation()), Name(deviceOrientation()), engine::Time::unscaledTime(),
        detectCanvasOrientationLeft, inChangeCanvasOrientation));
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
    DebugLog(engine::Format(" target : {0}, Canvas : {1}, Device : {2}", Name(target), Name(canvasOrientation()),
                            Name(deviceOrientation())));
    StartCoroutine(SetCanvasOrientation(target));
}

engine::Routine PromotCanvasOrientation::SetCanvasOrientation(ScreenOrientation target) {
    inChangeCanvasOrientation = true;
    target = ScreenOrientationConfig::ClampScreenOrientationType(target);
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        const engine::Vector2 r = scaler->referenceResolution;
        // Sorting the sides instead of swapping them makes the step repeatable. For portrait, 1920
        // by 1080 becomes 1080 by 1920, and a second run with the same target leaves it so.
        const float s = std::min(r.x, r.y), l = std::max(r.x, r.y);
        scaler->referenceResolution = target == ScreenOrientation::Portrait ? engine::Vector2{s, l} : engine::Vector2{l, s};
    }
    SetScreenStateItems(target);
    // The event waits for the end of the frame, when the new resolution and the switched objects
    // are already in place for its listeners.
    co_await engine::WaitForEndOfFrame();
    TriggerOrientationChangeEvent();
    // The flag stays set for one more wait after the event, so Update starts no new check in
    // between. A turn of the screen in the meantime is picked up by the first check after that.
    co_await engine::WaitForEndOfFrame();
    inChangeCanvasOrientation = false;
    DebugLog(engine::Format(" End SetCanvasOrientation : {0}", Name(target)));
}

void PromotCanvasOrientation::SetDeviceToScreenOrientation(const ScreenOrientationConfig& config) {
    if (!setDeviceOrientation || !rootCanvasScaler()) return;
    if (config.orientation == ScreenOrientation::Unknown) return;
    // Only the class is compared: a request for LandscapeRight on a screen showing LandscapeLeft
    // leaves it as it is. AutoRotation passes through the clamp unchanged and never equals a
    // class, so it is always set here.
    if (ScreenOrientationConfig::ClampScreenOrientationType(config.orientation) != screenOrientation())
        Screen::set_orientation(config.orientation);
    Screen::set_autorotateToLandscapeLeft(config.autorotateToLandscapeLeft);
    Screen::set_autorotateToLandscapeRight(config.autorotateToLandscapeRight);
    Screen::set_autorotateToPortrait(config.autorotateToPortrait);
    Screen::set_autorotateToPortraitUpsideDown(config.autorotateToPortraitUpsideDown);
    // A fixed orientation is finished here; the steps below concern auto-rotation only.
    if (config.orientation != ScreenOrientation::AutoRotation) return;
    const ScreenOrientation current = screenOrientation();
    if (config.IsAvailableOrientation(current)) return;
    // Auto-rotation may not stay where the screen is: turn it once to the allowed class, the
    // way the device is held where that is allowed, then hand the screen back to the device.
    if (IsLandscape(current)) {
        const bool upsideDown = config.autorotateToPortraitUpsideDown &&
                                deviceOrientation() == ScreenOrientation::PortraitUpsideDown;
        Screen::set_orientation(upsideDown ? ScreenOrientation::PortraitUpsideDown : ScreenOrientation::Portrait);
    } else {
        const bool right = config.autorotateToLandscapeRight && deviceOrientation() == ScreenOrientation::LandscapeRight;
        Screen::set_orientation(right ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft);
    }
    Screen::set_orientation(config.orientation);
}

}  // namespace game::PromotSystem
