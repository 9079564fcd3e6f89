#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Vector3.h"

namespace game {

// Collects every component of one named type below a list of roots, for the condition
// components beside it to cull and the tools to act on. A scene-editing command; nothing
// here runs during play.
class GameObjectSelector : public engine::Behaviour {
public:
    // The asset kinds of the editor's asset search.
    enum class AssetType {
        All = 0, Scene = 1, Model = 2, Prefab = 3, Script = 4, AudioMixer = 5, AudioClip = 6, Mesh = 7,
        Material = 8, Shader = 9, Texture = 10, Sprite = 11, Font = 12, GUISkin = 13, AnimationClip = 14,
        RuntimeAnimatorController = 15, PhysicMaterial = 16,
    };

    std::vector<engine::Ref<engine::Transform>> roots;
    std::string targetTypeName = "Transform";
    bool includeInactive = true;
    // At most one component per object, depth first: a root's own before its children's,
    // children in sibling order, roots in list order (an object under two roots twice).
    std::vector<engine::Ref<engine::Component>> results;

    void SearchType();
    // Editor reset: the selector searches below its own object (appended; the list stays).
    void Reset();

    // Asset-search filter texts: "t:object" for All, else "t:" and the member's name.
    static std::string GetFilterStr(AssetType type);
    // For a type by its registered full name: "t:", the asset kind or the name, and a blank.
    static std::string GetFilterStr(std::string_view fullTypeName);
    template <class T>
    static std::string GetFilterStr() { return GetFilterStr(FullNameOf<T>()); }

    static bool IsSubAssetType(AssetType type);
    template <class T>
    static bool IsSubAssetType() { return IsSubAssetTypeName(FullNameOf<T>()); }
    static bool IsSubAssetTypeName(std::string_view fullTypeName);
    // The member of that exact name, if any.
    static std::optional<AssetType> ParseAssetType(std::string_view name);
    static const char* NameOf(AssetType type);

    static engine::Vector3 CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min);
    static engine::Vector3 CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max);
    // From currentRoot upwards, the first transform that is targetChild or holds it.
    static engine::Transform* GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild);
    static bool IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list, engine::Transform* target);
    static void RenameWithChildCount(engine::GameObject* obj);
    static int indexOfCountId(std::string_view text);
    static engine::GameObject* FirstOrLastChildren(engine::Transform* root, int index);
    static void SetParent(engine::Transform* current, engine::Transform* targetParent);

private:
    template <class T>
    static std::string FullNameOf() {
        if constexpr (std::is_same_v<T, engine::GameObject>) return "GameObject";
        else return engine::TypeRegistry::Current().NameOf(typeid(T));
    }
};

}  // namespace game
