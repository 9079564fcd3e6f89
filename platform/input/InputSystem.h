#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/input/InputAxis.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

class ScriptedInput;

// The raw input of one engine. Hosts, scripts and tests feed it through the calls under
// "Feeding"; what they feed is queued and applied together at the input phase of the next
// frame, so a press is seen as "down" for exactly one whole frame whoever reads it and
// whenever it arrived. Game code reads it through Input.
//
// The axes come from <Application::dataPath()>/settings/input.json, read when the system is
// made (LoadAxes replaces them).
class InputSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Input; }
    InputSystem();
    ~InputSystem() override;

    // The current engine's input (made on first use).
    static InputSystem& Current();

    void OnInput() override;

    // --- Setup
    void LoadAxes(const std::string& settingsPath);
    void SetAxes(std::vector<InputAxis> axes);
    bool HasAxis(std::string_view name) const;
    // The first axis of that name, or null.
    const InputAxis* FindAxis(std::string_view name) const;
    // Installs a script whose events are fed at the frames their times are reached.
    void SetScript(std::unique_ptr<ScriptedInput> script);
    const ScriptedInput* script() const { return script_.get(); }
    // Passes a finished scene load on to the script, whose sections may wait for it.
    void NoteSceneLoaded(std::string_view name);
    // Resolves taps on named UI objects; the UI toolkit installs it.
    void SetObjectTapHandler(std::function<bool(std::string_view path)> handler);
    const std::function<bool(std::string_view)>& objectTapHandler() const { return tapHandler_; }
    // Hands typed text to named text fields; the UI toolkit installs it too.
    using TextHandler = std::function<bool(std::string_view path, std::string_view text)>;
    void SetObjectTextHandler(TextHandler handler) { textHandler_ = std::move(handler); }
    const TextHandler& objectTextHandler() const { return textHandler_; }
    // Takes the pictures that "shot" lines ask for; a host that keeps screenshots installs it.
    void SetShotHandler(std::function<void(std::string_view name)> handler) { shotHandler_ = std::move(handler); }
    const std::function<void(std::string_view)>& shotHandler() const { return shotHandler_; }

    // --- Feeding (applied at the next input phase)
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down at the next input phase, up at the one after.
    void TapKey(KeyCode key);
    // An analog value for a named axis (a stick, or a script), -1..1; 0 lets go.
    void SetAxisValue(std::string name, float value);
    void SetMousePosition(Vector3 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void BeginTouch(int fingerId, Vector3 position);
    void MoveTouch(int fingerId, Vector3 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    // A finger down on this frame and up on the next, at one point.
    void Tap(Vector3 position);
    void SetAcceleration(Vector3 gravityUnits);
    void SetDeviceOrientation(DeviceOrientation orientation);

    // --- Reading (what Input hands out)
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    // Nothing (and one error line per name) for a name the settings lack.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);
    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);
    // The same reads for names the settings may well lack (virtual controls read both):
    // nothing, and no error line, for such a name.
    enum class ButtonEdge { Held, Down, Up };
    std::optional<float> AxisIfDefined(std::string_view name, bool raw = false);
    std::optional<bool> ButtonIfDefined(std::string_view name, ButtonEdge edge);
    const std::vector<Touch>& touches() const { return touches_; }
    Vector3 mousePosition() const { return mousePosition_; }
    Vector3 acceleration() const { return acceleration_; }
    DeviceOrientation deviceOrientation() const { return deviceOrientation_; }
    bool multiTouchEnabled() const { return multiTouch_; }
    void set_multiTouchEnabled(bool value) { multiTouch_ = value; }

private:
    struct KeyState {
        bool held = false;
        int downFrame = -1;
        int upFrame = -1;
    };
    struct AnalogValue {
        std::string name;
        float value = 0.0f;
    };

    void Queue(std::function<void()> change) { pending_.push_back(std::move(change)); }
    void QueueNextFrame(std::function<void()> change) { nextFrame_.push_back(std::move(change)); }
    void ApplyKey(KeyCode key, bool down);
    Touch* FindTouch(int fingerId);
    void ApplyTouch(int fingerId, Vector3 position, TouchPhase phase);
    // Whether the settings define `name`; when not, one error line per name (`what` is the call).
    bool Known(std::string_view name, const char* what);
    float Analog(std::string_view name, float dead) const;

    int frame_ = 0;
    std::array<KeyState, kKeyCodeCount> keys_{};
    std::vector<InputAxis> axes_;
    std::vector<AnalogValue> analog_;
    std::set<std::string, std::less<>> reportedUnknown_;
    std::vector<Touch> touches_;
    std::vector<Touch> allTouches_;
    Vector3 mousePosition_;
    Vector3 lastMousePosition_;
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};  // lying flat, face up
    DeviceOrientation deviceOrientation_ = DeviceOrientation::FaceUp;
    bool multiTouch_ = true;
    int nextTapFinger_ = 0;

    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> nextFrame_;
    std::unique_ptr<ScriptedInput> script_;
    std::function<bool(std::string_view)> tapHandler_;
    TextHandler textHandler_;
    std::function<void(std::string_view)> shotHandler_;
};

}  // namespace engine
