/*
 * Plays a timed script of key presses and taps against the real host and counts the exit dialogs
 * between batches of frames. Each batch ends after one scripted event and before the next takes
 * effect, so the frame counts and the script times must be changed together. The saved tap and
 * display counters are read at the end, while the host is still alive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "flow/back/ExitGame.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

int ExitDialogs() { return static_cast<int>(engine::GameObject::FindObjectsOfType<ExitGame>().size()); }

// The menu's back key through the real host: the shipped Cover scene and exit dialog, driven
// by a script of key presses and taps on the dialog's buttons.
TEST(ExitDialogFlow, TheBackKeyAsksBeforeQuittingAndNoKeepsTheGameRunning) {
    engine::testing::TempFolder data;
    const std::string script = data / "exit.txt";
    std::ofstream(script) << "0.5 key Escape press\n"
                             "0.8 key Escape press\n"
                             "1.2 tapobject ExitGame/Box/No\n"
                             "2.0 key Escape press\n"
                             "2.5 tapobject ExitGame/Box/Yes\n";
    engine::LogCapture log;
    GameHost::Options o = test_support::ShippedGame(data);
    o.startScene = "Cover";
    o.scriptFile = script;
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        const double frame = 1.0 / 60.0;

        host.Run(40, frame);  // 0.67 s
        EXPECT_EQ(ExitDialogs(), 1) << "the back key opens the exit dialog";
        host.Run(20, frame);  // 1.0 s
        EXPECT_EQ(ExitDialogs(), 1) << "a second press while it is open does nothing";
        host.Run(30, frame);  // 1.5 s
        EXPECT_EQ(ExitDialogs(), 0) << "\"No\" closes it";
        EXPECT_EQ(host.Run(20, frame), 20) << "and the game runs on";
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");

        // 110 frames have run by now, about 1.83 s; 40 more reach 2.5 s, past the press at 2.0 s.
        host.Run(40, frame);  // 2.5 s
        EXPECT_EQ(ExitDialogs(), 1) << "the back key opens a new dialog";
        // Run returns the number of frames it really ran, so a quit shows as a count far below the
        // 600 asked for.
        const long ran = host.Run(600, frame);
        EXPECT_LT(ran, 10) << "\"Yes\" quits";
        EXPECT_TRUE(host.engine().quitRequested());
        // Two displays, from the presses at 0.5 s and 2.0 s; the press at 0.8 s met an open dialog
        // and does not count.
        EXPECT_EQ(engine::Prefs::GetInt("exit page display times {0}", 0), 2);
        EXPECT_EQ(engine::Prefs::GetInt("exit page close tap times {0}", 0), 1);
        EXPECT_EQ(engine::Prefs::GetInt("exit page exit tap times {0}", 0), 1);
    }
    EXPECT_TRUE(log.Contains("Application.Quit()", engine::LogType::Log));
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
