/*
 * Turns a text of timed lines into a sorted event list and plays it into the input system. Parse
 * gathers the sections and tags each event with the one it belongs to; Load does this for a file
 * and installs the result in the current InputSystem. FireDue then walks the list with a single
 * cursor, firing what is due in the current section, and opens the next section once the current
 * one is used up and its condition holds. Scene sections open on a flag that NoteSceneLoaded sets,
 * so the host has to report loads between calls.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/io/Clock.h"
#include "platform/io/File.h"

namespace engine {
namespace {

// Rounding of frame times must not push an event a frame late.
constexpr double kTimeSlack = 1e-6;

// Carries the reason a line is bad out of the parsing helpers to Parse, which logs it with the
// line number and goes on with the next line.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words are views into `line`, not copies. Span depends on this to work out offsets, and they
// are valid only as long as the script text is.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // After trailing spaces `start` is already at the end of the line, and this check keeps an
        // empty word out.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A number that fits a float: "1e39" would turn into infinity on the way.
float Number(std::string_view word, const char* what) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use: "12px" gives 12 with `end` short of
    // the word's end, so the end check is what rejects it. It also reads "inf" and "nan", which
    // isfinite turns away.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        throw LineError(std::string(what) + " \"" + std::string(word) + "\" is not a number");
    return static_cast<float>(value);
}

// The stretch of `line` from word `first` to word `last`, inner spaces kept: names may hold spaces.
std::string_view Span(std::string_view line, const std::vector<std::string_view>& words, size_t first, size_t last) {
    // `words` must come from splitting this same `line`, or the pointer differences mean nothing.
    // For "1 axis Mouse X 0.5" with first 2 and last 3, "Mouse" starts at 7 and "X" ends at 14,
    // which gives the 7 characters "Mouse X".
    const size_t start = words[first].data() - line.data();
    return line.substr(start, words[last].data() + words[last].size() - line.data() - start);
}

// `count` includes the time and the event word, so "tap X Y" asks for 4.
void Expect(const std::vector<std::string_view>& words, size_t count, const char* form) {
    if (words.size() != count) throw LineError(std::string("expected \"TIME ") + form + "\"");
}

// Throws at the first fault, so a half-filled event never reaches the list. The line number and
// the section are left for Parse to fill in.
ScriptedInput::Event ParseLine(std::string_view line) {
    std::vector<std::string_view> words = Split(line);
    if (words.size() < 2) throw LineError("expected \"TIME EVENT ...\"");
    ScriptedInput::Event e;
    // The time passes through a float: 0.1 is stored as about 0.1000000015, an error kTimeSlack
    // absorbs when the event comes due.
    e.time = Number(words[0], "time");
    if (e.time < 0.0) throw LineError("the time must not be negative");
    std::string_view kind = words[1];
    if (kind == "key") {
        Expect(words, 4, "key KEY down|up|press");
        std::optional<KeyCode> key = ParseKeyCode(words[2]);
        // "None" has an entry in the name table and would parse, so it has to be refused
        // separately.
        if (!key || *key == KeyCode::None) throw LineError("\"" + std::string(words[2]) + "\" names no key");
        e.key = *key;
        if (words[3] == "down") e.kind = ScriptedInput::Kind::KeyDown;
        else if (words[3] == "up") e.kind = ScriptedInput::Kind::KeyUp;
        else if (words[3] == "press") e.kind = ScriptedInput::Kind::KeyPress;
        else throw LineError("a key goes down, up or press, not \"" + std::string(words[3]) + "\"");
    } else if (kind == "axis") {
        // Axis names may hold spaces ("Mouse X"): the value is the last word.
        if (words.size() < 4) throw LineError("expected \"TIME axis NAME VALUE\"");
        e.kind = ScriptedInput::Kind::Axis;
        // At least four words are certain here, so the last index is 2 or more and the name is
        // never empty.
        e.text = std::string(Span(line, words, 2, words.size() - 2));
        e.value.x = Number(words.back(), "axis value");
    } else if (kind == "tap") {
        Expect(words, 4, "tap X Y");
        e.kind = ScriptedInput::Kind::Tap;
        e.value = Vector3(Number(words[2], "x"), Number(words[3], "y"), 0.0f);
    } else if (kind == "tapobject") {
        if (words.size() < 3) throw LineError("expected \"TIME tapobject PATH\"");
        e.kind = ScriptedInput::Kind::TapObject;
        // Object names may hold spaces: the path is the rest of the line.
        e.text = std::string(Span(line, words, 2, words.size() - 1));
    } else if (kind == "text") {
        if (words.size() < 3) throw LineError("expected \"TIME text PATH TEXT\"");
        e.kind = ScriptedInput::Kind::Text;
        // The path is a single word, since free text follows and nothing else would mark where the
        // path ends.
        e.text = std::string(words[2]);
        // The entry is the rest of the line, inner spaces kept; none clears the field.
        if (words.size() > 3) e.typed = std::string(Span(line, words, 3, words.size() - 1));
    } else if (kind == "touch") {
        // "up" takes no point and so has its own word count; it is tested first because "touch up"
        // would fail the five-word check. A bare "touch" is reported by the other branch.
        if (words.size() >= 3 && words[2] == "up") {
            Expect(words, 3, "touch up");
            e.kind = ScriptedInput::Kind::TouchUp;
        } else {
            Expect(words, 5, "touch down|move X Y");
            if (words[2] == "down") e.kind = ScriptedInput::Kind::TouchDown;
            else if (words[2] == "move") e.kind = ScriptedInput::Kind::TouchMove;
            else throw LineError("a touch goes down, move or up, not \"" + std::string(words[2]) + "\"");
            e.value = Vector3(Number(words[3], "x"), Number(words[4], "y"), 0.0f);
        }
    } else if (kind == "accel") {
        Expect(words, 5, "accel X Y Z");
        e.kind = ScriptedInput::Kind::Accel;
        e.value = Vector3(Number(words[2], "x"), Number(words[3], "y"), Number(words[4], "z"));
    } else if (kind == "shot") {
        Expect(words, 3, "shot NAME");
        // The name becomes part of a file name.
        for (char c : words[2])
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
                throw LineError("a shot's name takes letters, digits, '-' and '_' only, not \"" + std::string(words[2]) + "\"");
        e.kind = ScriptedInput::Kind::Shot;
        e.text = std::string(words[2]);
    } else if (kind == "nextday") {
        Expect(words, 2, "nextday");
        e.kind = ScriptedInput::Kind::NextDay;
    } else {
        throw LineError("unknown event \"" + std::string(kind) + "\" (key, axis, tap, tapobject, text, touch, accel, shot or nextday)");
    }
    return e;
}

}  // namespace

// Returns a script even when some lines were bad, so a caller that cares has to look at `ok`.
std::unique_ptr<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string sourceName, bool* ok,
                                                    std::span<const std::string> scenes) {
    auto script = std::make_unique<ScriptedInput>();
    script->source_ = std::move(sourceName);
    bool good = true;
    int lineNumber = 0;
    size_t pos = 0;
    // Without a final newline `end` becomes text.size() and `pos` goes one past it, which ends the
    // loop. The text "a\n" yields one more line at position 2, empty and skipped below.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines and comments are skipped, so that logged numbers match the
        // file.
        ++lineNumber;
        // Split would drop the carriage return as white space anyway; removing it here keeps it
        // out of the logged line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> words = Split(line);
        if (words.empty() || words[0].front() == '#') continue;
        if (words[0] == "scene" || words[0] == "shown") {
            const bool scene = words[0] == "scene";
            // Logs the line and marks the script bad, but does not skip the line: the caller
            // decides that with `continue`.
            auto bad = [&](const std::string& what) {
                good = false;
                Debug::LogError("Input script " + script->source_ + ": line " + std::to_string(lineNumber) + ": " +
                                what + ": " + std::string(line));
            };
            // A count of 0 is what marks a scene section for Reached and NoteSceneLoaded, which is
            // why a "shown" line must not store 0.
            int count = scene ? 0 : 1;
            size_t first = 1;
            // A number is a count only when a path follows it: "shown 4 Row" waits for four
            // objects at Row, while "shown 4" waits for one at the path "4". A word that is not
            // wholly a number, as in "shown 4x Row", stays part of the path.
            if (!scene && words.size() > 2) {
                int n = 0;
                auto [end, ec] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), n);
                if (ec == std::errc() && end == words[1].data() + words[1].size()) {
                    if (n < 1) {
                        bad("the count of a \"shown\" line is at least 1");
                        continue;
                    }
                    count = n;
                    first = 2;
                }
            }
            if (words.size() <= first) {
                bad(scene ? "expected \"scene NAME\"" : "expected \"shown [COUNT] PATH\"");
                continue;
            }
            // Scene and object names may hold spaces: the name is the rest of the line.
            std::string_view name = Span(line, words, first, words.size() - 1);
            // A section waiting for a scene the game cannot load would hold every later event.
            if (scene && !scenes.empty() && std::find(scenes.begin(), scenes.end(), name) == scenes.end())
                bad("scene \"" + std::string(name) + "\" is not in the build list");
            // Reached for a scene outside the build list too. Without its section, the events
            // after it would be counted into the section before and fire on that one's times.
            script->sections_.push_back({std::string(name), count});
            continue;
        }
        try {
            Event e = ParseLine(line);
            e.line = lineNumber;
            // The number of sections seen so far: 0 before the first section line, 1 after it. An
            // event of section n therefore waits on sections_[n - 1].
            e.section = static_cast<int>(script->sections_.size());
            script->events_.push_back(std::move(e));
        } catch (const LineError& error) {
            good = false;
            Debug::LogError("Input script " + script->source_ + ": line " + std::to_string(lineNumber) + ": " +
                            error.what() + ": " + std::string(line));
        }
    }
    // Lines need not be in time order within a section; events of one time keep their line order.
    std::stable_sort(script->events_.begin(), script->events_.end(), [](const Event& a, const Event& b) {
        // Section goes before time because times restart in each one: an event at 1.0 in section 2
        // comes after one at 9.0 in section 1. The cursor in FireDue depends on this order.
        return a.section != b.section ? a.section < b.section : a.time < b.time;
    });
    if (ok) *ok = good;
    return script;
}

bool ScriptedInput::Load(const std::string& path, std::span<const std::string> scenes) {
    std::error_code ec;
    // With an error_code these checks return false instead of throwing, so a path that cannot be
    // examined is reported as missing.
    if (!std::filesystem::exists(path, ec)) {
        Debug::LogError("Input script: no file at " + path);
        return false;
    }
    // A device would be read forever and a folder not at all.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Debug::LogError("Input script: " + path + " is not a regular file");
        return false;
    }
    std::optional<std::string> text = File::ReadAllText(path);
    if (!text) return false;
    bool ok = true;
    // The returns above leave an earlier script in place. A script with bad lines is installed all
    // the same, although the result is then false.
    InputSystem::Current().SetScript(Parse(*text, path, &ok, scenes));
    return ok;
}

// Fire asks for the handler only when a "tapobject" event is due, so it can be installed after the
// script is loaded.
void ScriptedInput::SetObjectTapHandler(std::function<bool(std::string_view)> handler) {
    InputSystem::Current().SetObjectTapHandler(std::move(handler));
}

void ScriptedInput::FireDue(double now, InputSystem& input) {
    // One call can pass through several sections: when the next condition already holds, that
    // section opens in the same frame and its events at time 0 fire at once.
    for (;;) {
        // With a section start of 10, an event at 0.5 fires at a `now` of 10.4999995, as 10.5 is
        // within the slack. The cursor moves on before Fire runs, so finished() is already true
        // during the last event.
        while (next_ < events_.size() && events_[next_].section == section_ &&
               sectionStart_ + events_[next_].time <= now + kTimeSlack)
            Fire(events_[next_++], input);
        // A section without events counts as done at once, since the next event belongs to a later
        // section.
        const bool sectionDone = next_ >= events_.size() || events_[next_].section > section_;
        // sections_ begins with section 1, so section_ is both the number of the section being
        // played and the index of the one awaited. The bounds check has to come before Reached.
        if (!sectionDone || section_ >= static_cast<int>(sections_.size()) || !Reached(sections_[section_])) return;
        ++section_;
        // Times count from the frame that opens the section, even if its condition came true
        // earlier.
        sectionStart_ = now;
        // The load that opened this section must not open the next one as well; two scene lines in
        // a row need a load each.
        awaitedSceneLoaded_ = false;
    }
}

// Objects are counted afresh on each call, and more than asked for will do. A scene depends on the
// stored flag instead.
bool ScriptedInput::Reached(const Section& s) const {
    if (s.count == 0) return awaitedSceneLoaded_;
    return static_cast<int>(GameObject::FindAll(s.name).size()) >= s.count;
}

// Only the section awaited next can take note of a load, by exact name. The flag is set even while
// earlier events are still to fire, so a load that finishes early is not lost.
void ScriptedInput::NoteSceneLoaded(std::string_view name) {
    if (section_ < static_cast<int>(sections_.size()) && sections_[section_].count == 0 &&
        sections_[section_].name == name)
        awaitedSceneLoaded_ = true;
}

std::string ScriptedInput::Where(const Event& e) const {
    return "Input script " + source_ + ": line " + std::to_string(e.line) + ": ";
}

// An axis, text, object tap or "nextday" that cannot be carried out is logged with its script line
// and not tried again, as the cursor has already passed it.
void ScriptedInput::Fire(const Event& e, InputSystem& input) {
    switch (e.kind) {
        case Kind::KeyDown: input.PressKey(e.key); break;
        case Kind::KeyUp: input.ReleaseKey(e.key); break;
        case Kind::KeyPress:
            input.TapKey(e.key);
            break;
        case Kind::Axis:
            if (input.HasAxis(e.text)) input.SetAxisValue(e.text, e.value.x);
            else Debug::LogError(Where(e) + "axis \"" + e.text + "\" is not set up in the input settings");
            break;
        case Kind::Tap: input.Tap(e.value); break;
        // Down, move and up share one fixed finger id, so that the later two reach the touch the
        // first began.
        case Kind::TouchDown: input.BeginTouch(kDragFinger, e.value); break;
        case Kind::TouchMove: input.MoveTouch(kDragFinger, e.value); break;
        case Kind::TouchUp: input.EndTouch(kDragFinger); break;
        case Kind::Accel: input.SetAcceleration(e.value); break;
        case Kind::Shot:
            // A missing handler is no error here, unlike for text and object taps.
            if (const auto& handler = input.shotHandler()) handler(e.text);
            break;
        case Kind::NextDay:
            // 86400 is 24 * 60 * 60, one day in seconds.
            if (Clock::IsFixed()) Clock::Advance(86400.0);
            else Debug::LogError(Where(e) + "the calendar clock follows the system; \"nextday\" needs a fixed date");
            break;
        case Kind::Text: {
            const auto& handler = input.objectTextHandler();
            std::string where = Where(e);
            // Two failures are told apart: no handler installed yet, and a handler that returned
            // false for this path. Object taps below do the same.
            if (!handler) Debug::LogError(where + "nothing hands text to UI objects yet; \"" + e.text + "\" not filled");
            else if (!handler(e.text, e.typed)) Debug::LogError(where + "no text field \"" + e.text + "\" to fill");
            break;
        }
        case Kind::TapObject: {
            const auto& handler = input.objectTapHandler();
            std::string where = Where(e);
            if (!handler) Debug::LogError(where + "nothing resolves taps on UI objects yet; \"" + e.text + "\" not tapped");
            else if (!handler(e.text)) Debug::LogError(where + "no UI object \"" + e.text + "\" to tap");
            break;
        }
    }
}

}  // namespace engine
