#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// One step of an editing run, named on the command line as OBJECT:TYPE or OBJECT:TYPE.MEMBER:
//   --add  "Props:GameObjectSelector"            adds the component and runs its editor Reset
//   --set  "Props:MaterialReplace.oldMaterials=[{\"resource\": \"LevelMat/Grass\"}]"
//                                                sets a field from its content form (JSON)
//   --run  "Props:GameObjectSelector.SearchType"  runs a tool command (no argument)
// OBJECT is an object's name or path from a root ("Level1/Props"), inactive ones included.
struct EditCommand {
    enum class Kind { Add, Set, Run };
    Kind kind = Kind::Run;
    std::string objectPath;
    std::string typeName;
    std::string member;  // field or method; empty for Add
    std::string value;   // Set: the field's value as content JSON
    std::string text;    // as given, for messages

    // Nothing when the text does not have the kind's shape.
    static std::optional<EditCommand> Parse(Kind kind, std::string_view text);
};

}  // namespace game
