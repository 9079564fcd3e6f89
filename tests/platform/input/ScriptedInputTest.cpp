/*
 * Plays input scripts, texts of timed lines, and checks the frame on which each event lands.
 * LoadScript writes a script to a file and loads it; stepping the world then plays its events,
 * which the tests read back through Input or through handlers for pictures, taps on objects and
 * text. With frames of 1/60 s, a time in seconds times 60 gives its frame. Bad lines are logged
 * with their line number and do not stop the good ones from running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TempFolder.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/io/Calendar.h"
#include "platform/io/Clock.h"
#include "platform/io/File.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class ScriptedInputTest : public ::testing::Test {
protected:
    // Returns false if any line is bad, though the good lines are loaded all the same. A second
    // call in one test overwrites the same file and replaces the running script.
    bool LoadScript(const std::string& text) {
        std::string path = folder / "run.txt";
        File::WriteAllText(path, text);
        return ScriptedInput::Load(path);
    }
    testing::World world;
    testing::TempFolder folder;
};

TEST_F(ScriptedInputTest, EventsFireOnTheFrameTheirTimeIsReached) {
    ASSERT_TRUE(LoadScript(
        "# back key, then steer left\n"
        "0.5 key Escape down\n"
        "\n"
        "0.55 key Escape up\n"
        "1.0 axis Horizontal -1\n"
        "1.5 key Space press\n"));
    // 1/60 s frames: 0.5 s is frame 30, 0.55 s frame 33, 1.0 s frame 60.
    world.Step(29);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    world.Step();
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Frames 31 and 32: the key stays held until its "up" line is reached at frame 33.
    world.Step(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    world.Step(26);
    // This is frame 59, one short of the 1.0 s line.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    world.Step();
    // A scripted axis value arrives in full at once, without the easing that a key would get.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);

    world.Step(30);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    world.Step();
    // "press" is a whole keystroke: down on frame 90 and up on frame 91.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(InputSystem::Current().script()->finished());
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

// A section waits for its scene's load, counted from the earlier section's start, and only
// once the earlier events are done; a load of another scene, or one before the earlier
// section began, does not start it.
TEST_F(ScriptedInputTest, ASceneSectionCountsFromTheFrameItsSceneLoaded) {
    ASSERT_TRUE(LoadScript(
        "0.5 key A press\n"
        "scene Garage\n"
        "0.5 key B press\n"
        "0 key C press\n"
        "scene Garage\n"
        "0 key D press\n"));
    InputSystem& input = InputSystem::Current();
    // Steps until the key goes down and returns that frame, or -1 if it does not happen in time.
    // It stops on the frame it found, so a check right after the call still sees the same frame's
    // input.
    auto firstDown = [&](KeyCode key, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            world.Step();
            if (Input::GetKeyDown(key)) return Time::frameCount();
        }
        return -1;
    };
    input.NoteSceneLoaded("Garage");  // before A has fired: it still counts for the first section
    EXPECT_EQ(firstDown(KeyCode::A, 40), 30);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C)) << "the section starts on the frame the first one ends";
    // Times count from the section's start at frame 30, so 0.5 s lands on frame 60. B stands
    // before C in the text but fires after it, so the lines of a section need not be in order of
    // time.
    EXPECT_EQ(firstDown(KeyCode::B, 40), 60);
    input.NoteSceneLoaded("Cover");
    EXPECT_EQ(firstDown(KeyCode::D, 60), -1) << "the second section waits for a second Garage load";
    input.NoteSceneLoaded("Garage");
    const int loadedAt = Time::frameCount();
    // The load is noted between two frames, so the earliest frame that can act on it is the next
    // one.
    EXPECT_EQ(firstDown(KeyCode::D, 5), loadedAt + 1);
    EXPECT_TRUE(input.script()->finished());
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

// A "shown" section waits until that many active objects sit at its path: inactive ones, and
// ones of that name elsewhere, do not count.
TEST_F(ScriptedInputTest, AShownSectionWaitsForThatManyActiveObjectsAtItsPath) {
    // The count may be left out, as for "Other Panel", which then waits for a single object.
    ASSERT_TRUE(LoadScript(
        "shown 2 List/Row\n"
        "0 key A press\n"
        "shown Other Panel\n"
        "0.5 key B press\n"));
    GameObject* list = world.Create("List");
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(world.Create("Row"));
        rows.back()->transform()->SetParent(list->transform());
        // Only the first row starts active, one short of the two that the section waits for.
        rows.back()->SetActive(i == 0);
    }
    // This Row has the right name but no List above it, so its path does not match.
    world.Create("Row");
    world.Step(10);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    rows[2]->SetActive(true);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));

    // These 40 frames are more than the 0.5 s of the B line, so B would have fired by now if its
    // clock ran before the panel exists.
    world.Step(40);
    world.Create("Other Panel");  // a name with a space: the path is the rest of the line
    const int shownAt = Time::frameCount() + 1;
    int down = -1;
    for (int i = 0; i < 40 && down < 0; ++i) {
        world.Step();
        if (Input::GetKeyDown(KeyCode::B)) down = Time::frameCount();
    }
    // The section starts on the first frame that sees the panel, and 0.5 s later is 30 frames on.
    EXPECT_EQ(down, shownAt + 30);
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);

    // A path is required, and a count must be at least 1.
    for (const char* bad : {"shown\n", "shown 0 List/Row\n", "shown -2 List/Row\n"}) {
        SCOPED_TRACE(bad);
        world.log().Clear();
        EXPECT_FALSE(LoadScript(bad));
        EXPECT_TRUE(world.log().Contains("line 1", LogType::Error));
    }
}

TEST_F(ScriptedInputTest, ABadLineIsAnErrorNamingItsNumberAndTheRestStillRuns) {
    EXPECT_FALSE(LoadScript(
        "0.1 key Space down\n"
        "0.2 key Spacebar down\n"
        "soon tap 1 2\n"
        "0.3 wiggle\n"
        "0.4 tap 10\n"));
    auto errors = world.log().Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("line 2"), std::string::npos);
    EXPECT_NE(errors[1].find("line 3"), std::string::npos);
    EXPECT_NE(errors[2].find("line 4"), std::string::npos);
    EXPECT_NE(errors[3].find("line 5"), std::string::npos);
    world.Advance(0.2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    world.log().Clear();
    EXPECT_FALSE(ScriptedInput::Load(folder / "missing.txt"));
    EXPECT_TRUE(world.log().Contains("missing.txt", LogType::Error));
}

// A drag holds one finger down from "touch down" through its moves to "touch up", while a
// tap meanwhile comes and goes on a finger of its own.
TEST_F(ScriptedInputTest, ATouchStaysDownAndMovesUntilItIsLifted) {
    ASSERT_TRUE(LoadScript(
        "0.1 touch down 900 360\n"
        "0.2 touch move 600 360\n"
        "0.2 tap 10 10\n"
        "0.3 touch up\n"));
    world.Advance(0.15);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position.x, 900.0f);
    // At 0.25 s the drag has moved. The count is only checked from below, because the tap has a
    // finger of its own that may be listed beside it.
    world.Advance(0.1);
    ASSERT_GE(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position.x, 600.0f);
    world.Advance(0.1);
    // The touch is lifted at 0.3 s, and by 0.35 s the frame that still lists it as ended has
    // passed as well.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);

    // In turn: a missing y, an unknown action, and an "up" that takes no coordinates.
    for (const char* bad : {"0.1 touch down 5\n", "0.1 touch sideways 1 2\n", "0.1 touch up 3\n"}) {
        SCOPED_TRACE(bad);
        world.log().Clear();
        EXPECT_FALSE(LoadScript(bad));
        EXPECT_TRUE(world.log().Contains("line 1", LogType::Error));
    }
}

TEST_F(ScriptedInputTest, ASceneOutsideTheBuildIsABadLine) {
    const std::string text = "scene Garage\n0.1 key Space down\nscene Garaj\n0.1 key Space up\n";
    const std::vector<std::string> build = {"Cover", "Garage"};
    bool ok = true;
    // Parse works on text directly; the name given here is used only to label the messages, and no
    // such file is read.
    ScriptedInput::Parse(text, "run.txt", &ok, build);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(world.log().Contains("run.txt: line 3: scene \"Garaj\" is not in the build list", LogType::Error));
    // Only the scene line is at fault; the key line in the section below it raises no error of its
    // own.
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
    // Without a build list to hold them to, sections are taken as written.
    world.log().Clear();
    // ok still holds false from the first call, so Parse has to write success as well as failure.
    ScriptedInput::Parse(text, "run.txt", &ok);
    EXPECT_TRUE(ok);
}

TEST_F(ScriptedInputTest, TimesAndValuesOutOfRangeAreBadLines) {
    // Each would be an event that never fires, or a float out of its range.
    const char* lines[] = {"1e39 key Space down",  "-0.5 key Space down", "inf key Space down",
                           "nan key Space down",   "-inf key Space down", "0.1 axis Horizontal 1e39",
                           "0.1 tap 1e300 5",      "0.1 accel 0 0 -3.5e38"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        world.log().Clear();
        EXPECT_FALSE(LoadScript(std::string(line) + "\n"));
        EXPECT_TRUE(world.log().Contains("line 1", LogType::Error));
    }
}

TEST_F(ScriptedInputTest, ShotLinesAskTheHostForAPictureOnTheirFrame) {
    std::vector<std::pair<std::string, int>> asked;
    // The name is stored as a string, so the list does not depend on how long the view stays
    // valid.
    InputSystem::Current().SetShotHandler([&](std::string_view name) { asked.emplace_back(name, Time::frameCount()); });
    ASSERT_TRUE(LoadScript("0.05 shot garage-open\n0.05 shot second_one\n"));
    world.Step(4);
    // 0.05 s is frame 3. Both requests fall on it and arrive in the order of the script.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"garage-open", 3}, {"second_one", 3}}));
    // A name becomes part of a file name: no folders, no spaces.
    for (const char* line : {"1 shot ../up", "1 shot two words", "1 shot"}) {
        SCOPED_TRACE(line);
        world.log().Clear();
        EXPECT_FALSE(LoadScript(std::string(line) + "\n"));
        EXPECT_TRUE(world.log().Contains("line 1", LogType::Error));
    }
}

TEST_F(ScriptedInputTest, NextDayMovesAFixedCalendarClockOnADayAndLeavesTheSystemClockAlone) {
    // An hour before the new year, so that one day's move has to carry over into the month and the
    // year while the hour stays the same.
    Clock::SetFixed(DateTime(2026, 12, 31, 23, 0, 0));
    ASSERT_TRUE(LoadScript("0.1 nextday\n0.2 nextday\n"));
    world.Advance(0.15);
    EXPECT_EQ(Clock::Now().Year(), 2027);
    EXPECT_EQ(Clock::Now().Hour(), 23);
    world.Advance(0.1);
    // The second line moves the date on from January 1, so the moves add up.
    EXPECT_EQ(Calendar::LocalDayNumber(), Calendar::DayNumberFromDate(2027, 1, 2));
    // The fixed time is static state. Going back to the system clock sets up the second half and
    // keeps the fixed date out of later tests.
    Clock::UseSystem();

    ASSERT_TRUE(LoadScript("0.1 nextday\n"));
    const int today = Calendar::LocalDayNumber();
    world.Advance(0.15);
    // A difference of 1 is allowed because a real midnight may pass while the test runs.
    EXPECT_LE(Calendar::LocalDayNumber() - today, 1) << "the system clock is not moved";
    EXPECT_TRUE(world.log().Contains("needs a fixed date", LogType::Error));
    EXPECT_FALSE(LoadScript("0.1 nextday 2\n"));
}

TEST_F(ScriptedInputTest, AScriptThatIsNotARegularFileIsRefused) {
    // /dev/zero never reaches an end, so the kind of file has to be checked before its contents
    // are read.
    for (const std::string& path : {std::string("/dev/zero"), folder.path().string()}) {
        SCOPED_TRACE(path);
        world.log().Clear();
        EXPECT_FALSE(ScriptedInput::Load(path));
        EXPECT_TRUE(world.log().Contains("is not a regular file", LogType::Error));
    }
}

TEST_F(ScriptedInputTest, TapsReachTheScreenAndNamedObjectsGoToTheUI) {
    std::vector<std::string> tapped;
    ASSERT_TRUE(LoadScript(
        "0.1 tap 640 360\n"
        "0.2 tapobject Canvas/Main Menu/Play\n"
        "0.3 tapobject Canvas/Nothing\n"));
    // The handler is set after the script is loaded, which works because it is needed only when a
    // line is played. Its result says whether the object was found; false turns into an error that
    // names the script line.
    ScriptedInput::SetObjectTapHandler([&](std::string_view path) {
        tapped.emplace_back(path);
        return path != "Canvas/Nothing";
    });
    // 0.1 s is frame 6, when the finger goes down; the tap ends on the very next frame.
    world.Step(6);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 360));
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    world.Advance(0.3);
    // The path of a tapobject line is the rest of the line, so the space in "Main Menu" is part of
    // it.
    EXPECT_EQ(tapped, (std::vector<std::string>{"Canvas/Main Menu/Play", "Canvas/Nothing"}));
    auto errors = world.log().Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 3"), std::string::npos);
}

TEST_F(ScriptedInputTest, TextLinesHandTheRestOfTheLineToTheNamedField) {
    std::vector<std::pair<std::string, std::string>> entered;
    // Loading reports failure because the last line names no field; the three lines before it are
    // still played.
    ASSERT_FALSE(LoadScript(
        "0.1 text Canvas/Mail  a b@c.d \n"
        "0.2 text Canvas/Head\n"
        "0.3 text Canvas/Nothing x\n"
        "0.4 text\n"));
    InputSystem::Current().SetObjectTextHandler([&](std::string_view path, std::string_view text) {
        entered.emplace_back(path, text);
        return path != "Canvas/Nothing";
    });
    world.Advance(0.5);
    // The path ends at the first space, unlike in tapobject. Spaces around the text are dropped
    // and the one inside is kept, and a line with a path but no text hands over an empty string
    // instead of being an error.
    EXPECT_EQ(entered, (std::vector<std::pair<std::string, std::string>>{
                           {"Canvas/Mail", "a b@c.d"}, {"Canvas/Head", ""}, {"Canvas/Nothing", "x"}}));
    auto errors = world.log().Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("line 4"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("line 3"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace engine
