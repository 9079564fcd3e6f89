#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/Time.h"
#include "ui/dropdown/DropDownItemElement.h"
#include "ui/dropdown/DropDownLayout.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// The game's dropdown: a select box showing the value, and a menu of one item per text that
// opens up, down, left or right of it by a scale tween along the open axis (with its canvas
// group's alpha and an arrow turning alongside). While open, the menu and a background mask
// are lifted to the top of the root canvas so the menu draws over every panel. The value can
// be read as an enum member's name, and statics fill or wire a whole array of dropdowns.
class DropDownItem : public engine::Behaviour {
public:
    using DropDownDirction = game::DropDownDirction;
    // Raised with the dropdown whenever its value changes; content binds calls (a Dynamic
    // argument receives the dropdown), code adds listeners.
    class ItemValueChangeEvent : public engine::SceneEventOf<DropDownItem*> {};

    static inline const std::string emptyValue = "";
    // Seconds per unit of distance in the fold tweens: a full fold with the default scales
    // takes half a second, a reversal half-way a quarter.
    static constexpr float foldTweenTime = 0.5f;

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0.0f;
    bool foldFlag = true;
    engine::Vector3 foldScale{1, 0, 1};
    engine::Vector3 unfoldScale{1, 1, 1};
    DropDownDirction direction = DropDownDirction::Down;
    engine::Vector3 foldArrowRotation{0, 0, 90};
    engine::Vector3 unfoldArrowRotation{0, 0, 0};
    engine::Ref<engine::RectTransform> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemPrefab;
    engine::Ref<engine::RectTransform> itemButtonRoot;
    engine::Ref<engine::RectTransform> menuBgMask;
    engine::Ref<engine::Transform> _menuRoot;
    engine::Vector3 offset;
    engine::Vector3 interval;
    std::vector<std::string> itemList;
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    engine::Ref<engine::Canvas> _rootCanvas;
    int oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;
    std::string _value;

    const std::string& Value() const { return _value; }
    void set_Value(const std::string& value);
    std::string CheckTargetSelect(const std::string& value);

    // The part lifted while open: the set one, else (and then cached) this object.
    engine::Transform* menuRoot();
    // The canvas on the topmost ancestor, else the first one below it; found once.
    engine::Canvas* rootCanvas();

    void Init();
    void Init(const std::vector<std::string>& targetList);
    void Init(const std::string& selectItem);
    void Init(const char* selectItem) { Init(std::string(selectItem ? selectItem : "")); }
    void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
    template <class T>
        requires std::is_enum_v<T>
    void Init(T selectItem) {
        Init(GetEnumStringList<T>(), EnumName(selectItem));
    }

    // Every dropdown of `items` gets the same list and selection; null entries are skipped
    // with an error line.
    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<DropDownItem*>& items);
    template <class T>
        requires std::is_enum_v<T>
    static void Init(T selectItem, const std::vector<DropDownItem*>& items) {
        Init(GetEnumStringList<T>(), EnumName(selectItem), items);
    }
    template <class T>
    static void Init(const std::vector<T>& targetList, const T& selectItem, const std::vector<DropDownItem*>& items) {
        std::vector<std::string> texts;
        texts.reserve(targetList.size());
        for (const T& entry : targetList) texts.push_back(TextOf(entry));
        Init(texts, TextOf(selectItem), items);
    }

    // The member names of T in value order; empty (and an error line) when T is not registered.
    template <class T>
        requires std::is_enum_v<T>
    static std::vector<std::string> GetEnumStringList() {
        const engine::EnumInfo* info = engine::TypeRegistry::Current().EnumOf<T>();
        std::vector<std::string> names;
        if (!info) {
            engine::Debug::LogError("GetEnumStringList: the enum " + EnumTypeName<T>() + " is not registered");
            return names;
        }
        for (const auto& [name, value] : info->values) names.push_back(name);
        return names;
    }

    // The member whose name is the value; throws std::invalid_argument for any other text,
    // the empty value included. TryGetEnumValue is the tolerant form.
    template <class T>
        requires std::is_enum_v<T>
    T GetEnumValue() const {
        const engine::EnumInfo* info = engine::TypeRegistry::Current().EnumOf<T>();
        if (!info) throw std::invalid_argument("the enum " + EnumTypeName<T>() + " is not registered");
        auto parsed = info->Parse(_value);
        if (!parsed) throw std::invalid_argument("Requested value '" + _value + "' was not found.");
        return static_cast<T>(*parsed);
    }
    template <class T>
        requires std::is_enum_v<T>
    bool TryGetEnumValue(T& target) const {
        try {
            target = GetEnumValue<T>();
            return true;
        } catch (const std::exception& e) {
            engine::Debug::LogError("Parse Value(" + _value + ") to  EnumType(" + EnumTypeName<T>() + ") Exception :" +
                                        e.what(),
                                    gameObject());
            return false;
        }
    }

    static void AddListener(const std::function<void(DropDownItem*)>& call, const std::vector<DropDownItem*>& items);

    void ToggleFold() { ToggleFold(!foldFlag); }
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* clickItem);
    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);
    void SetSortOrder(bool topFlag);
    static void SetAnchorAndPivot(engine::RectTransform* targetRectTransform, engine::Vector2 targetVector);
    void UpdateSelectText();

    void Start() override;

private:
    template <class T>
    static std::string EnumTypeName() {
        const engine::EnumInfo* info = engine::TypeRegistry::Current().EnumOf<T>();
        return info ? info->name : engine::TypeRegistry::Current().NameOf(typeid(T));
    }
    template <class T>
    static std::string EnumName(T value) {
        const engine::EnumInfo* info = engine::TypeRegistry::Current().EnumOf<T>();
        return info ? info->NameOf(static_cast<int64_t>(value)) : engine::ToText(static_cast<int64_t>(value));
    }
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_enum_v<T>) return EnumName(value);
        else if constexpr (std::is_convertible_v<const T&, std::string>) return std::string(value);
        else return engine::ToText(value);
    }
    static void LogNullEntry(const char* operation, size_t index);

    bool HasParts() const;
    void RebuildElements();
    void Lift(engine::Transform* child, engine::Transform* parent);
    void StretchMask();

    engine::Ref<engine::Transform> homeParent_;  // where a self-rooted menu returns to
};

}  // namespace game
