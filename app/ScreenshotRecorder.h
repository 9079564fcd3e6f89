#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/EngineSystem.h"

namespace game {

// Keeps pictures of a run: one about half a second (of unscaled time) into each finished
// scene load, named "NN-Scene.png", and one for each "shot NAME" line of the input script,
// named "NN-NAME.png", NN counting the pictures from 01. Each is drawn at the end of its frame
// (after OnGUI) at the recorder's size. Drawing and writing change nothing in the game: no
// object, random number or log line of the game comes from here (a file that cannot be
// written is said on the error stream).
class ScreenshotRecorder final : public engine::EngineSystem {
public:
    ScreenshotRecorder(std::string folder, int width, int height);

    // Makes the folder and checks that frames can be drawn; false with an error line when not.
    bool Start();
    void NoteSceneLoaded(std::string_view scene);
    void Request(std::string_view name);
    void OnAfterGUI() override;

    // The files written so far, in order.
    const std::vector<std::string>& written() const { return written_; }

private:
    struct Pending {
        std::string name;
        double due = 0.0;  // unscaled seconds
    };
    void Take(const std::string& name);

    std::string folder_;
    int width_, height_;
    std::vector<Pending> pending_;
    std::vector<std::string> written_;
};

}  // namespace game
