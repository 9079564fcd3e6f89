#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/EditCommand.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class ContentForm;
class Engine;
}  // namespace engine

namespace game {

// The scene editor's host: opens a scene or template file in editor mode (the game's
// behaviours do not run, destruction is immediate, each command ends a frame), runs tool
// commands on it and writes it back in its own form. A command that fails (a null reference,
// an index out of range, an unknown object, type or member) stops the run and nothing is
// saved, so a half-edited file never replaces a good one.
class EditHost {
public:
    struct Options {
        std::string file;
        std::vector<EditCommand> commands;
        bool save = false;       // write back to `file`
        std::string out;         // write here instead
        std::string contentDir;  // empty: found as the engine finds it
        std::optional<int> seed;  // the random numbers' start, so a generated scene can be made again
    };
    // Exit statuses of Run.
    static constexpr int kDone = 0, kUnreadable = 1, kCommandFailed = 2, kNotSaved = 3;

    // The program's arguments: FILE, then --add/--set/--run in order, --save or --out FILE,
    // --content DIR, --seed N. Nothing, with `error` set, when they do not fit.
    static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();

    explicit EditHost(Options options);
    ~EditHost();
    EditHost(const EditHost&) = delete;
    EditHost& operator=(const EditHost&) = delete;

    int Run();
    engine::Engine& engine() { return *engine_; }

private:
    bool Open();
    bool Perform(const EditCommand& command);
    engine::GameObject* FindObject(const std::string& path) const;
    std::vector<engine::GameObject*> Roots() const;
    // The scene's roots that came from the file or from objects of it.
    std::vector<engine::GameObject*> SavedRoots() const;
    bool Save();

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ContentForm> form_;
    bool isScene_ = false;
    int scene_ = 0;
    engine::Ref<engine::GameObject> templateRoot_;
};

}  // namespace game
