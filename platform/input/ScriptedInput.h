#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"

namespace engine {

class InputSystem;

// Timed input for headless runs and end-to-end tests: plain text, one event per line,
// "TIME EVENT ARGS", TIME in seconds of unscaled game time (so a paused game still gets
// its taps). An event fires at the input phase of the first frame whose time reaches it.
//
//   0.5 key Escape down        key down, up, or press (down now, up on the next frame)
//   1.0 axis Horizontal -1     an analog value (-1..1) for an axis of the input settings
//   2.0 tap 640 360            a finger down and, on the next frame, up at a screen point
//   2.5 tapobject Canvas/Play  a tap on the named UI object (resolved by the UI toolkit)
//   2.6 text Canvas/Name Ann   a finished edit of the named text field (PATH without spaces),
//                              as a keyboard hands it over: the rest of the line replaces its text
//   3.0 accel 0.5 0 -1         the accelerometer reading, in g
//   4.0 touch down 900 360     a finger that stays down (a drag): down, then "touch move X Y"
//   4.1 touch up               lines as it goes, then up; taps use other fingers meanwhile
//   4.0 shot garage-open       a screenshot named garage-open at the end of that frame, when
//                              the host keeps screenshots (nothing otherwise)
//   4.0 nextday                the calendar clock, when fixed (--date), moves on one day
//
// A line "scene NAME" starts a section: its events wait until a load of scene NAME has
// finished since the section before it began and every earlier event has fired, and their
// times count from that frame. So a script need not know how long a load or a fade takes.
//
//   scene Garage
//   1.0 tapobject Canvas/Play  one second after the garage has loaded
//
// A line "shown PATH", or "shown N PATH", starts a section the same way that waits instead
// until at least one (N) active objects sit at PATH (siblings may share a name), checked at
// each frame's input phase. So a script can wait for a reply from a server, or for the views a
// tap brings, rather than guess a time: the condition should be one the earlier events bring
// about, as a state that already holds passes at once.
//
//   shown 4 Canvas/List/Items/Row
//   0.2 tapobject Canvas/More  once four rows show
//
// Blank lines and lines starting with "#" are skipped. A bad line is an error line naming the
// file and its line number; it is left out and the rest still run. When the scenes of the
// build are given, a section naming any other scene is a bad line too (it is kept, and
// nothing after it fires).
class ScriptedInput {
public:
    enum class Kind { KeyDown, KeyUp, KeyPress, Axis, Tap, TapObject, Text, Accel, TouchDown, TouchMove, TouchUp, Shot, NextDay };
    static constexpr int kDragFinger = 9;  // clear of the fingers taps take (0 upwards)
    struct Event {
        double time = 0.0;
        int line = 0;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        std::string text;  // axis name, object path or picture name
        std::string typed;  // what a "text" line enters
        Vector3 value;     // axis value in x, a point, or a reading
        int section = 0;   // 0: timed from the start; n: from the start of the n-th section
    };

    // Reads the file and installs its events in the current engine's input (replacing any
    // earlier script). False when the file is unreadable or has a bad line. `scenes`: the
    // build list's, which "scene NAME" lines must name; empty leaves them unchecked.
    static bool Load(const std::string& path, std::span<const std::string> scenes = {});
    // Parses script text; `ok` (when given) says whether every line was good.
    static std::unique_ptr<ScriptedInput> Parse(std::string_view text, std::string sourceName, bool* ok = nullptr,
                                                std::span<const std::string> scenes = {});
    // How "tapobject" lines reach the UI: the handler taps the object at that path and says
    // whether there was one. Installed in the current engine's input.
    static void SetObjectTapHandler(std::function<bool(std::string_view path)> handler);

    // Feeds every event due by `now` (seconds) to `input`.
    void FireDue(double now, InputSystem& input);
    // Told by the host whenever a scene has finished loading.
    void NoteSceneLoaded(std::string_view name);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    void Fire(const Event& e, InputSystem& input);
    std::string Where(const Event& e) const;

    std::string source_;
    std::vector<Event> events_;
    struct Section {
        std::string name;  // the scene it waits for, or the path of the objects
        int count = 0;     // 0: a scene; else how many active objects at the path
    };
    bool Reached(const Section& s) const;
    std::vector<Section> sections_;  // from section 1
    size_t next_ = 0;
    int section_ = 0;
    double sectionStart_ = 0.0;
    bool awaitedSceneLoaded_ = false;
};

}  // namespace engine
