/*
 * Fills a selection of components by searching below a list of roots, and supplies static helpers
 * for asset-search texts, bounds, hierarchy walks and object names. SearchType rebuilds results
 * from scratch; condition components then shrink that same list in place, so it has to run before
 * them. The filter texts rest on one name table, which ParseAssetType and NameOf read in opposite
 * directions.
 */
#include "tools/selector/GameObjectSelector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "platform/core/Debug.h"
#include "shell/ExtensityMethod.h"
#include "tools/selector/RequireAs.h"

namespace game {
namespace {

using AssetType = GameObjectSelector::AssetType;

// Indexed by the numeric AssetType value, so a new kind must be added here and in the enum at the
// same position: Mesh is 7 and so is its entry here.
constexpr const char* kAssetNames[] = {"All",      "Scene",  "Model",   "Prefab",        "Script",  "AudioMixer",
                                       "AudioClip", "Mesh",   "Material", "Shader",       "Texture", "Sprite",
                                       "Font",      "GUISkin", "AnimationClip", "RuntimeAnimatorController",
                                       "PhysicMaterial"};

// The part of a full type name after its first ".", or the whole name.
std::string_view ShortName(std::string_view fullName) {
    // Only the first dot counts: "A.B.C" gives "B.C", not "C".
    size_t dot = fullName.find('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// A whole decimal number that fits 32 bits, with an optional sign and blanks around it.
bool IsWholeNumber(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large for 32 bits reads as no number at all, not as a wrapped one.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void GameObjectSelector::SearchType() {
    results.clear();
    for (size_t i = 0; i < roots.size(); ++i) {
        engine::Transform* root = roots[i].get();
        if (!engine::IsAlive(root)) {
            engine::Debug::LogError("Null Root Item Elemnt At Index" + std::to_string(i), gameObject());
            continue;
        }
        for (engine::Component* c :
             ExtensityMethod::GetComponentsInChildren(root->gameObject(), targetTypeName, includeInactive))
            results.emplace_back(c);
    }
}

void GameObjectSelector::Reset() { roots.emplace_back(transform()); }

const char* GameObjectSelector::NameOf(AssetType type) {
    const auto i = static_cast<size_t>(type);
    // The bounds check also catches negative values, which the cast to size_t turns into very
    // large ones.
    return i < std::size(kAssetNames) ? kAssetNames[i] : "";
}

std::optional<AssetType> GameObjectSelector::ParseAssetType(std::string_view name) {
    for (size_t i = 0; i < std::size(kAssetNames); ++i)
        if (name == kAssetNames[i]) return static_cast<AssetType>(i);
    return std::nullopt;
}

std::string GameObjectSelector::GetFilterStr(AssetType type) {
    if (type == AssetType::All) return "t:object";
    return std::string("t:") + NameOf(type);
}

std::string GameObjectSelector::GetFilterStr(std::string_view fullTypeName) {
    std::string name(ShortName(fullTypeName));
    // Names that are asset kinds pass unchanged; only others are mapped, so "GameObject" gives
    // "t:Prefab " and "Collider" stays "t:Collider ".
    if (!ParseAssetType(name)) {
        if (name == "Behaviour" || name == "ScriptAsset") name = "Script";
        else if (name == "GameObject") name = "Prefab";
    }
    return "t:" + name + " ";
}

bool GameObjectSelector::IsSubAssetType(AssetType type) {
    return type == AssetType::Mesh || type == AssetType::Sprite || type == AssetType::AnimationClip;
}

bool GameObjectSelector::IsSubAssetTypeName(std::string_view fullTypeName) {
    auto type = ParseAssetType(ShortName(fullTypeName));
    return type && IsSubAssetType(*type);
}

engine::Vector3 GameObjectSelector::CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min) {
    // Each axis is taken separately: (1, 5, 2) and (3, 4, 2) give (1, 4, 2), a point neither
    // argument had.
    return {std::min(current.x, min.x), std::min(current.y, min.y), std::min(current.z, min.z)};
}

engine::Vector3 GameObjectSelector::CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max) {
    return {std::max(current.x, max.x), std::max(current.y, max.y), std::max(current.z, max.z)};
}

engine::Transform* GameObjectSelector::GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild) {
    // Without a live child there is nothing to enclose, so the root comes back unchanged; a live
    // child under none of the ancestors gives null.
    if (!engine::IsAlive(targetChild)) return currentRoot;
    for (engine::Transform* t = currentRoot; engine::IsAlive(t); t = t->parent())
        if (targetChild->IsChildOf(t)) return t;
    return nullptr;
}

bool GameObjectSelector::IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                                         engine::Transform* target) {
    // The target itself counts as well as its ancestors, and an empty entry cannot match because t
    // is live inside the loop.
    for (engine::Transform* t = target; engine::IsAlive(t); t = t->parent())
        for (const auto& entry : list)
            if (entry.get() == t) return true;
    return false;
}

int GameObjectSelector::indexOfCountId(std::string_view text) {
    int found = -1;
    // Only the last colon can match, since a rest holding another colon is no number: "a:1:2"
    // gives 3, "a:b" gives -1.
    for (size_t i = text.size(); i-- > 0;)
        if (text[i] == ':' && i + 1 < text.size() && IsWholeNumber(text.substr(i + 1))) found = static_cast<int>(i);
    return found;
}

void GameObjectSelector::RenameWithChildCount(engine::GameObject* obj) {
    engine::GameObject& target = RequireAs<engine::GameObject>(obj);
    const std::string name = target.name();
    const int colon = indexOfCountId(name);
    // An earlier count is replaced rather than stacked: "Road:3" with five children becomes
    // "Road:5", and a name without a count keeps its whole text.
    const std::string base = colon < 0 ? name : name.substr(0, static_cast<size_t>(colon));
    target.set_name(base + ":" + std::to_string(target.transform()->childCount()));
}

engine::GameObject* GameObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
    engine::Transform& t = RequireAs<engine::Transform>(root);
    if (t.childCount() == 0) return nullptr;
    // Even indexes pick the first child and odd ones the last: of four children, 2 gives child 0
    // and 3 gives child 3.
    return t.GetChild(index % 2 == 0 ? 0 : t.childCount() - 1)->gameObject();
}

void GameObjectSelector::SetParent(engine::Transform* current, engine::Transform* targetParent) {
    RequireAs<engine::Transform>(current).SetParent(targetParent, true);
}

}  // namespace game
