/*
 * Applies a list of edits to one scene or template file and can write the result back.
 * ParseArguments fills the Options, the constructor prepares an engine in editor mode, and Run
 * opens the file, performs the commands in order and saves. Open turns the JSON into live objects
 * and keeps the document in form_; Perform changes those objects, and Save writes them out with
 * the help of form_. isScene_ decides whether the roots come from scene_ or from templateRoot_,
 * and the first command that fails ends the run before Save.
 */
#include "app/EditHost.h"

#include <charconv>
#include <exception>

#include "app/DevTypes.h"
#include "app/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ContentForm.h"
#include "platform/runtime/ContentWriter.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FieldWriter.h"
#include "platform/runtime/ObjectTreeBuilder.h"
#include "platform/runtime/ObjectTreeReader.h"

namespace game {

// The exit statuses in the last line repeat kDone, kUnreadable, kCommandFailed and kNotSaved, so
// change them together.
const char* EditHost::Usage() {
    return "usage: carpark-edit FILE [--add OBJ:TYPE] [--set OBJ:TYPE.FIELD=JSON] [--run OBJ:TYPE.COMMAND]... "
           "[--save | --out FILE] [--content DIR] [--seed N]\n"
           "  opens a scene or template in editor mode, runs the commands in order, prints their log\n"
           "  --add      adds a component to the object (path from a root) and runs its editor Reset\n"
           "  --set      sets a field from its content form, e.g. '[{\"resource\": \"LevelMat/Grass\"}]'\n"
           "  --run      runs a tool command of the object's component of that type\n"
           "  --save     writes the file back; --out FILE writes it there instead\n"
           "  --content  the content folder (resources, development content) to edit against\n"
           "  --seed     starts the random numbers from N, so a command that draws them gives the same result again\n"
           "Exit status: 0 done, 1 unreadable file or arguments, 2 a command failed, 3 not saved.";
}

// Checks only the form of the arguments. Whether a named object, type or member exists is found
// out later, in Perform, when the file is open.
std::optional<EditHost::Options> EditHost::ParseArguments(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--save") {
            o.save = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            // The comma operator sets error first and then yields the nullopt that is returned;
            // the other failures here use the same form.
            if (!o.file.empty()) return error = "carpark-edit: one file at a time (\"" + arg + "\")", std::nullopt;
            o.file = arg;
            continue;
        }
        // An empty argument counts as a missing value, so "--out \"\"" is refused instead of being
        // read as no output file.
        if (i + 1 >= args.size() || args[i + 1].empty()) return error = "carpark-edit: " + arg + " needs a value", std::nullopt;
        const std::string& value = args[++i];
        if (arg == "--out") {
            o.out = value;
        } else if (arg == "--content") {
            o.contentDir = value;
        } else if (arg == "--seed") {
            int seed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size())
                return error = "carpark-edit: --seed \"" + value + "\" is not a whole number", std::nullopt;
            o.seed = seed;
        } else if (arg == "--add" || arg == "--set" || arg == "--run") {
            const auto kind = arg == "--add" ? EditCommand::Kind::Add
                              : arg == "--set" ? EditCommand::Kind::Set
                                               : EditCommand::Kind::Run;
            auto command = EditCommand::Parse(kind, value);
            if (!command) return error = "carpark-edit: " + arg + " \"" + value + "\" does not read as a command", std::nullopt;
            // Commands of all three kinds share one list, so a --set can rely on a component that
            // an earlier --add created.
            o.commands.push_back(std::move(*command));
        } else {
            return error = "carpark-edit: unknown option \"" + arg + "\"", std::nullopt;
        }
    }
    if (o.file.empty()) return error = "carpark-edit: name the scene or template to edit", std::nullopt;
    return o;
}

EditHost::EditHost(Options options) : options_(std::move(options)), engine_(std::make_unique<engine::Engine>()) {
    RegisterGameTypes(engine_->types());
    RegisterDevTypes(engine_->types());  // development scenes are edited too
    // Set before Open builds any object, so the whole file is loaded under editor rules.
    engine_->graph().set_editorMode(true);
    if (!options_.contentDir.empty()) engine::Content::SetRoot(options_.contentDir);
    engine::Content::SetExtraRoots({"dev"});
}

// form_ was built over the engine's objects, so it goes first. Both are released here, not left to
// the members' own destruction, so that they are gone before the shared content roots are cleared.
EditHost::~EditHost() {
    form_.reset();
    engine_.reset();
    engine::Content::SetExtraRoots({});
}

int EditHost::Run() {
    if (!Open()) return kUnreadable;
    // Seeded after Open, so random numbers drawn while the file is loaded cannot shift the ones
    // the commands get.
    if (options_.seed) engine::Random::InitState(*options_.seed);
    for (const EditCommand& command : options_.commands) {
        engine::Debug::Log("carpark-edit: " + command.text);
        // Stays false when Perform throws, so an exception ends the run the same way as a command
        // that reports failure.
        bool done = false;
        try {
            done = Perform(command);
        } catch (const std::exception& e) {
            engine::Debug::LogError("carpark-edit: " + command.text + " stopped: " + e.what());
        }
        engine_->EndEditorFrame();
        if (!done) {
            engine::Debug::LogError("carpark-edit: nothing saved");
            return kCommandFailed;
        }
    }
    // With neither --save nor --out the run is a rehearsal: the commands are performed and logged,
    // no file is written, and the status is kDone.
    if ((options_.save || !options_.out.empty()) && !Save()) return kNotSaved;
    return kDone;
}

// Goes from text to JSON document, to object tree, to live objects, and stops at the first stage
// that fails. form_ is set only at the very end, so Save depends on this having returned true.
bool EditHost::Open() {
    using engine::ObjectTreeReader;
    const std::string& file = options_.file;
    auto text = engine::File::ReadAllText(file);
    if (!text) return false;
    auto doc = ObjectTreeReader::Parse(*text, file);
    if (!doc) return false;
    ObjectTreeReader reader(file, engine_->types());
    // Points at a node inside doc, so doc has to stay alive and unchanged until the form takes it
    // over.
    const ObjectTreeReader::Json* objects = nullptr;
    std::optional<engine::ObjectTree> tree;
    // "$template" is looked for first, so a file that has both keys opens as a template.
    if (doc->IsObject() && doc->HasMember("$template")) {
        objects = &(*doc)["$template"];
        tree = reader.ReadTemplate(*objects, "/$template");
    } else if (doc->IsObject() && doc->HasMember("objects") && (*doc)["objects"].IsArray()) {
        isScene_ = true;
        objects = &(*doc)["objects"];
        tree = reader.ReadScene(*doc);
    } else {
        engine::Debug::LogError(file + ": neither a scene ({\"objects\": [...]}) nor a template ({\"$template\": ...})");
        return false;
    }
    // A file that does not read cleanly would be written back without what could not be read.
    if (!tree || reader.errorCount() > 0) {
        engine::Debug::LogError(file + ": the file has errors; fix them before editing it");
        return false;
    }
    engine::Placement placement;
    if (isScene_) {
        engine::SceneGraph& graph = engine_->graph();
        // The scene is named after the file: "levels/Level1.json" becomes "Level1".
        scene_ = graph.CreateScene(engine::Path::GetFileNameWithoutExtension(file), file);
        graph.SetActiveScene(scene_);
        placement.scene = scene_;
    }
    std::vector<engine::GameObject*> roots = engine::ObjectTreeBuilder::Build(*tree, placement);
    // May be null from the start if nothing was built, or lose its object later through a command,
    // so Roots and Save test it before use.
    if (!isScene_) templateRoot_ = roots.empty() ? nullptr : roots.front();
    // Hands the document over together with the node that holds the objects; doc is not to be used
    // after this line.
    form_ = std::make_unique<engine::ContentForm>(std::move(doc), *objects, isScene_, roots);
    return true;
}

// Asks the scene again on each call, since a command can add or remove roots. A scene that is not
// found gives an empty list.
std::vector<engine::GameObject*> EditHost::Roots() const {
    if (!isScene_) return templateRoot_ ? std::vector<engine::GameObject*>{templateRoot_.get()} : std::vector<engine::GameObject*>{};
    const engine::SceneData* scene = engine_->graph().FindScene(scene_);
    return scene ? scene->roots : std::vector<engine::GameObject*>{};
}

std::vector<engine::GameObject*> EditHost::SavedRoots() const {
    // Game code run by a command may leave helpers at the top of the scene (a cache of
    // loaded templates); they are the game's, not the designer's, so they stay out of the file.
    std::vector<engine::GameObject*> kept;
    for (engine::GameObject* root : Roots()) {
        // A root without a form in form_ is left out, and the log names it so that the omission
        // can be seen.
        if (form_->FormOf(root)) kept.push_back(root);
        else engine::Debug::Log("carpark-edit: \"" + root->name() + "\", made by a command at the top of the scene, is not saved");
    }
    return kept;
}

// "Level1/Props/Tree" looks for a root "Level1" and asks its transform for "Props/Tree". Roots may
// share a name: if the rest of the path is not under the first, the search goes on to the next. A
// path without '/' takes the first root of that name.
engine::GameObject* EditHost::FindObject(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (engine::GameObject* root : Roots()) {
        if (root->name() != first) continue;
        if (slash == std::string::npos) return root;
        if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Returns false when the command could not be carried out, which makes Run stop without saving.
// Tool code may also throw; Run catches that.
bool EditHost::Perform(const EditCommand& command) {
    engine::GameObject* go = FindObject(command.objectPath);
    if (!go) {
        engine::Debug::LogError("carpark-edit: no object \"" + command.objectPath + "\" in " + options_.file);
        return false;
    }
    const engine::TypeRegistry& types = engine_->types();
    if (command.kind == EditCommand::Kind::Add) {
        std::unique_ptr<engine::Component> made = types.Create(command.typeName);
        if (!made) return false;  // Create said why
        engine::Component* c = go->AddComponent(std::move(made));
        // A component the editor adds gets its editor reset, which binds it to its neighbours.
        const engine::TypeInfo* added = types.TypeOf(*c);
        // Reset is optional: a type without one, or whose Reset takes parameters, is still added.
        if (const engine::MethodInfo* reset = added ? added->FindMethod("Reset") : nullptr; reset && reset->arity == 0)
            reset->invoke(*c, {});
        return true;
    }
    engine::Component* c = go->GetComponent(command.typeName);
    if (!c) {
        engine::Debug::LogError("carpark-edit: \"" + command.objectPath + "\" has no " + command.typeName);
        return false;
    }
    const engine::TypeInfo* type = types.TypeOf(*c);
    if (!type) return false;
    if (command.kind == EditCommand::Kind::Set) {
        const std::string source = "--set " + command.text;
        // Wraps the value in a one-member object so that the normal field reader can check it
        // against the type: member speed with value 3 becomes {"speed": 3}. The value is inserted
        // as raw JSON, so a string needs its own quotes.
        const std::string json = "{\"" + command.member + "\": " + command.value + "}";
        auto doc = engine::ObjectTreeReader::Parse(json, source);
        if (!doc) return false;
        engine::ObjectTreeReader reader(source, types);
        auto fields = reader.ReadDataFields(*doc, *type, "");
        // Tested before FieldWriter runs, so a value that does not read cleanly leaves the
        // component untouched.
        if (reader.errorCount() > 0 || fields.empty()) return false;
        engine::FieldWriter({}, source).Write(*c, fields.front());
        return true;
    }
    const engine::MethodInfo* method = type->FindMethod(command.member);
    // Commands are invoked with an empty argument list, so a method that takes parameters is
    // refused.
    if (!method || method->arity != 0) {
        engine::Debug::LogError("carpark-edit: " + type->name + " has no command " + command.member);
        return false;
    }
    return method->invoke(*c, {});
}

// Builds the whole text in memory and checks the writer's errors before the target is written, so
// a failed conversion leaves the file on disk as it was.
bool EditHost::Save() {
    engine::ContentWriter writer(form_.get());
    std::string text;
    if (isScene_) {
        // Only a scene can gain extra roots, so only this branch filters them; a template is
        // written from its single root.
        text = writer.WriteScene(SavedRoots());
    } else if (templateRoot_) {
        text = writer.WriteTemplate(*templateRoot_);
    } else {
        engine::Debug::LogError("carpark-edit: the template's root is gone; nothing to save");
        return false;
    }
    if (writer.errorCount() > 0) {
        engine::Debug::LogError("carpark-edit: nothing saved");
        return false;
    }
    // --out wins when --save is given too, and the opened file then stays unchanged.
    const std::string& target = options_.out.empty() ? options_.file : options_.out;
    if (!engine::File::WriteAllText(target, text)) return false;
    engine::Debug::Log("carpark-edit: saved " + target);
    return true;
}

}  // namespace game
