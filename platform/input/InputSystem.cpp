/*
 * Collects fed input as queued closures and turns it into state that holds still for a frame.
 * OnInput drains the queues, then steps the axes from the resulting keys and mouse movement, and
 * last publishes the touch list that readers get. Key edges are stored as frame numbers and
 * compared with frame_, so they lapse by themselves when the next input phase moves it on. Axis
 * reads combine the eased settings entries with analog values fed by name, while button reads go
 * straight to the key states. Setup calls, unlike feeding calls, take effect at once.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/input/InputSettings.h"
#include "platform/input/ScriptedInput.h"
#include "platform/io/Path.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

// Does no range check; callers must have checked button.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

// Guards indexing into keys_: code 0 and codes at or past kKeyCodeCount are refused.
bool ValidKey(KeyCode key) {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCodeCount;
}

// Of two readings, the one deflected most (the first on a tie).
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace

InputSystem::InputSystem() { LoadAxes(Path::Combine(Application::dataPath(), "settings/input.json")); }
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Current() { return Engine::Current().AddSystem<InputSystem>(); }

void InputSystem::LoadAxes(const std::string& settingsPath) { SetAxes(InputSettings::Load(settingsPath)); }

void InputSystem::SetAxes(std::vector<InputAxis> axes) {
    axes_ = std::move(axes);
    // Names reported under the old settings may be reported once more under the new ones.
    reportedUnknown_.clear();
}

bool InputSystem::HasAxis(std::string_view name) const { return FindAxis(name) != nullptr; }

void InputSystem::SetScript(std::unique_ptr<ScriptedInput> script) { script_ = std::move(script); }

void InputSystem::NoteSceneLoaded(std::string_view name) {
    if (script_) script_->NoteSceneLoaded(name);
}

void InputSystem::SetObjectTapHandler(std::function<bool(std::string_view)> handler) {
    tapHandler_ = std::move(handler);
}

// Input phase: age last frame's touches, take this frame's changes (left over from the last
// frame, then the script's, then the host's), and ease the axes.
void InputSystem::OnInput() {
    const TimeState& time = Engine::Current().time();
    // Must be set before any change is applied, since ApplyKey stamps edges with it.
    frame_ = time.frameCount;
    float dt = static_cast<float>(time.unscaledDeltaTime);

    // Finished touches stay listed for the frame in which they ended, so readers can see that
    // phase; they go here, one input phase later.
    std::erase_if(allTouches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Assumes each remaining finger is at rest until a change says otherwise. deltaTime keeps
    // growing until a move resets it, so it measures the time since the last movement.
    for (Touch& t : allTouches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime += dt;
    }

    // Runs before the batch is gathered, so whatever the script feeds now still lands in this
    // frame.
    if (script_) script_->FireDue(time.unscaledTime, *this);
    // Both queues are emptied into a local batch before anything runs, because a change may queue
    // another: a tap queues its own release, which must wait for the next frame. Leftovers go
    // first, so a key tapped on two frames running is released and then pressed again, giving a
    // fresh down edge.
    std::vector<std::function<void()>> batch = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& change : pending_) batch.push_back(std::move(change));
    pending_.clear();
    for (auto& change : batch) change();

    // Taken after the batch, so several mouse moves in one frame add up to one delta.
    Vector3 mouseDelta = mousePosition_ - lastMousePosition_;
    lastMousePosition_ = mousePosition_;
    // One function object for the frame, not one per axis.
    const std::function<bool(KeyCode)> held = [this](KeyCode k) { return GetKey(k); };
    // Stepping after the batch lets a key pressed in this phase move its axis in the same frame.
    for (InputAxis& axis : axes_) axis.Step(dt, held, mouseDelta);

    // With multi-touch off, readers get just the oldest listed finger, while allTouches_ goes on
    // tracking the others. Changing the setting therefore shows from the next input phase.
    touches_.clear();
    if (multiTouch_) touches_ = allTouches_;
    else if (!allTouches_.empty()) touches_.push_back(allTouches_.front());
}

// --- Feeding

void InputSystem::PressKey(KeyCode key) {
    // Checked at the call and not when applied, so the error comes at once and ApplyKey can index
    // without a check.
    if (!ValidKey(key)) return Debug::LogError("Input: cannot press key " + std::to_string(static_cast<int>(key)));
    Queue([this, key] { ApplyKey(key, true); });
}

void InputSystem::ReleaseKey(KeyCode key) {
    if (!ValidKey(key)) return Debug::LogError("Input: cannot release key " + std::to_string(static_cast<int>(key)));
    Queue([this, key] { ApplyKey(key, false); });
}

void InputSystem::TapKey(KeyCode key) {
    if (!ValidKey(key)) return Debug::LogError("Input: cannot press key " + std::to_string(static_cast<int>(key)));
    // The release is queued from inside the press, which puts it exactly one input phase after the
    // press however long the press waited.
    Queue([this, key] {
        ApplyKey(key, true);
        QueueNextFrame([this, key] { ApplyKey(key, false); });
    });
}

// A press and a release in one batch leave held false but stamp both edges, so a press shorter
// than a frame still reads as down and up.
void InputSystem::ApplyKey(KeyCode key, bool down) {
    KeyState& k = keys_[static_cast<size_t>(key)];
    if (k.held == down) return;  // a repeat of the same edge is no new press
    k.held = down;
    (down ? k.downFrame : k.upFrame) = frame_;
}

const InputAxis* InputSystem::FindAxis(std::string_view name) const {
    for (const InputAxis& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

void InputSystem::SetAxisValue(std::string name, float value) {
    // Checked against the axes set up at the time of the call.
    if (!HasAxis(name)) {
        Debug::LogError("Input: cannot set axis \"" + name + "\": it is not set up in the input settings");
        return;
    }
    // Comes before the clamp because NaN would pass through it unchanged. Infinity also becomes 0,
    // while a finite 1.7 becomes 1.
    if (!std::isfinite(value)) value = 0.0f;
    value = std::clamp(value, -1.0f, 1.0f);
    Queue([this, name = std::move(name), value] {
        // The value stays until it is set again, so a stick need not feed it each frame. A value
        // of 0 keeps its entry but no longer outweighs the keys.
        for (AnalogValue& a : analog_)
            if (a.name == name) return void(a.value = value);
        analog_.push_back({name, value});
    });
}

void InputSystem::SetMousePosition(Vector3 position) {
    Queue([this, position] { mousePosition_ = Vector3(position.x, position.y, 0.0f); });
}

void InputSystem::PressMouseButton(int button) {
    if (button < 0 || button >= kMouseButtonCount)
        return Debug::LogError("Input: there is no mouse button " + std::to_string(button));
    PressKey(MouseKey(button));
}

void InputSystem::ReleaseMouseButton(int button) {
    if (button < 0 || button >= kMouseButtonCount)
        return Debug::LogError("Input: there is no mouse button " + std::to_string(button));
    ReleaseKey(MouseKey(button));
}

// Skips finished touches, which are still listed until the next phase, so a finger id can be used
// again right after it lifts. The pointer goes into allTouches_ and does not survive a push_back.
Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : allTouches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

// The first finger down also stands in for the primary mouse button, as on a phone.
void InputSystem::ApplyTouch(int fingerId, Vector3 screenPoint, TouchPhase phase) {
    const Vector2 position(screenPoint.x, screenPoint.y);
    Touch* t = FindTouch(fingerId);
    bool primary = !allTouches_.empty() && allTouches_.front().fingerId == fingerId;
    if (phase == TouchPhase::Began) {
        if (t) return Debug::LogError("Input: finger " + std::to_string(fingerId) + " is already down");
        // Has to be read before the push_back below, which would make the list non-empty.
        primary = allTouches_.empty();
        allTouches_.push_back(Touch{fingerId, position, Vector2::zero(), 0.0f, 1, TouchPhase::Began});
        if (primary) {
            mousePosition_ = Vector3(position.x, position.y, 0.0f);
            ApplyKey(KeyCode::Mouse0, true);
        }
        return;
    }
    // Reached for moves, ends and cancels, which all need a finger that is still down.
    if (!t) return Debug::LogError("Input: finger " + std::to_string(fingerId) + " is not down");
    if (phase == TouchPhase::Moved) {
        t->deltaPosition = Vector2(position.x - t->position.x, position.y - t->position.y);
        t->position = position;
        t->deltaTime = 0.0f;
    }
    t->phase = phase;
    if (primary) {
        mousePosition_ = Vector3(t->position.x, t->position.y, 0.0f);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) ApplyKey(KeyCode::Mouse0, false);
    }
}

void InputSystem::BeginTouch(int fingerId, Vector3 position) {
    Queue([=, this] { ApplyTouch(fingerId, position, TouchPhase::Began); });
}
void InputSystem::MoveTouch(int fingerId, Vector3 position) {
    Queue([=, this] { ApplyTouch(fingerId, position, TouchPhase::Moved); });
}
void InputSystem::EndTouch(int fingerId) {
    Queue([=, this] {
        // Looked up when the change runs, so a finger begun earlier in the same batch is found. A
        // lift carries no point of its own and reuses the last position.
        if (Touch* t = FindTouch(fingerId)) ApplyTouch(fingerId, Vector3(t->position.x, t->position.y, 0), TouchPhase::Ended);
        else Debug::LogError("Input: finger " + std::to_string(fingerId) + " is not down");
    });
}
void InputSystem::CancelTouch(int fingerId) {
    Queue([=, this] {
        if (Touch* t = FindTouch(fingerId)) ApplyTouch(fingerId, Vector3(t->position.x, t->position.y, 0), TouchPhase::Canceled);
        else Debug::LogError("Input: finger " + std::to_string(fingerId) + " is not down");
    });
}

void InputSystem::Tap(Vector3 position) {
    Queue([this, position] {
        // Takes the lowest free id: with fingers 0 and 1 down, the tap is finger 2. The id is
        // captured for the release, so the same finger goes up.
        int finger = 0;
        while (FindTouch(finger)) ++finger;
        ApplyTouch(finger, position, TouchPhase::Began);
        QueueNextFrame([this, finger] {
            // If the finger has been ended or cancelled in the meantime, the release is dropped
            // without an error line.
            if (Touch* t = FindTouch(finger)) ApplyTouch(finger, Vector3(t->position.x, t->position.y, 0), TouchPhase::Ended);
        });
    });
}

void InputSystem::SetAcceleration(Vector3 gravityUnits) {
    Queue([this, gravityUnits] { acceleration_ = gravityUnits; });
}

void InputSystem::SetDeviceOrientation(DeviceOrientation orientation) {
    Queue([this, orientation] { deviceOrientation_ = orientation; });
}

// --- Reading

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && keys_[static_cast<size_t>(key)].held; }
bool InputSystem::GetKeyDown(KeyCode key) const {
    // The stamps start at -1 and frame_ at 0, so an untouched key shows no edge before the first
    // input phase.
    return ValidKey(key) && keys_[static_cast<size_t>(key)].downFrame == frame_;
}
bool InputSystem::GetKeyUp(KeyCode key) const {
    return ValidKey(key) && keys_[static_cast<size_t>(key)].upFrame == frame_;
}
// Mouse buttons live in keys_ too, so a click counts, as does the first finger down through
// Mouse0.
bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.held; });
}
bool InputSystem::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [this](const KeyState& k) { return k.downFrame == frame_; });
}

bool InputSystem::Known(std::string_view name, const char* what) {
    if (HasAxis(name)) return true;
    // Once per name: a missing axis read every frame would drown the log.
    if (reportedUnknown_.insert(std::string(name)).second)
        Debug::LogError(std::string("Input.") + what + ": \"" + std::string(name) +
                        "\" is not set up in the input settings; it reads 0");
    return false;
}

float InputSystem::Analog(std::string_view name, float dead) const {
    // The zone is open at its edge: with dead 0.001, a value of 0.0005 reads 0 and one of exactly
    // 0.001 is kept.
    for (const AnalogValue& a : analog_)
        if (a.name == name) return std::abs(a.value) < dead ? 0.0f : a.value;
    return 0.0f;
}

// Vehicles read their axes several times a frame: one walk over the settings finds the
// entries and tells whether the name is known at all.
std::optional<float> InputSystem::AxisIfDefined(std::string_view name, bool raw) {
    float result = 0.0f;
    float dead = 0.0f;
    bool known = false;
    for (const InputAxis& a : axes_) {
        if (a.name != name) continue;
        known = true;
        // Sign does not matter to the choice: 0.4 and -0.7 give -0.7. For 1 and -1 the earlier
        // entry wins, and an analog value must likewise beat the keys, not just match them.
        result = Stronger(result, raw ? a.rawValue() : a.value());
        // Entries sharing a name also share one analog value, so the widest dead zone among them
        // applies to it.
        dead = std::max(dead, a.dead);
    }
    if (!known) return std::nullopt;
    // An analog value has no easing to leave out: raw and eased read the same.
    return Stronger(result, Analog(name, dead));
}

// An empty result means the name is unknown; false means it is known but no key matches. An entry
// without keys, such as a plain mouse axis, therefore reads false.
std::optional<bool> InputSystem::ButtonIfDefined(std::string_view name, ButtonEdge edge) {
    const std::function<bool(KeyCode)> pressed = [this, edge](KeyCode k) {
        return edge == ButtonEdge::Held ? GetKey(k) : edge == ButtonEdge::Down ? GetKeyDown(k) : GetKeyUp(k);
    };
    bool known = false;
    for (const InputAxis& a : axes_) {
        if (a.name != name) continue;
        known = true;
        // For Down and Up one matching key is enough, so pressing the alternative key while the
        // main one is held gives a new down edge.
        if (a.AnyKey(pressed)) return true;
    }
    if (!known) return std::nullopt;
    return false;
}

float InputSystem::GetAxis(std::string_view name) {
    // Tests whether a value is present, not what it is, so a centred axis returns its 0 here.
    // Known runs just for a missing name, to log it.
    if (auto value = AxisIfDefined(name)) return *value;
    Known(name, "GetAxis");
    return 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view name) {
    if (auto value = AxisIfDefined(name, true)) return *value;
    Known(name, "GetAxisRaw");
    return 0.0f;
}

bool InputSystem::GetButton(std::string_view name) {
    // The optional is true even when it holds false, so a known but idle button returns here and
    // is not reported as unknown.
    if (auto held = ButtonIfDefined(name, ButtonEdge::Held)) return *held;
    Known(name, "GetButton");
    return false;
}

bool InputSystem::GetButtonDown(std::string_view name) {
    if (auto down = ButtonIfDefined(name, ButtonEdge::Down)) return *down;
    Known(name, "GetButtonDown");
    return false;
}

bool InputSystem::GetButtonUp(std::string_view name) {
    // The unknown-name report is shared by the five named reads: a name already logged by GetAxis
    // is not logged again here.
    if (auto up = ButtonIfDefined(name, ButtonEdge::Up)) return *up;
    Known(name, "GetButtonUp");
    return false;
}

}  // namespace engine
