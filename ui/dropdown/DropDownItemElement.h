#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One entry of a dropdown (and its select box): a label, a check mark shown while on, and an
// event fired when it is toggled through the toggling operations.
class DropDownItemElement : public engine::Behaviour {
public:
    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Text> elementText;
    engine::Ref<engine::RectTransform> _elementRect;
    engine::SceneEvent toggleEvent;
    bool _isOn = true;

    engine::RectTransform* elementRect();
    // The label; setting it also names the object after it.
    std::string text() const;
    void set_text(const std::string& value);
    engine::Vector2 size();
    bool isOn() const { return _isOn; }
    void set_isOn(bool value);

    void SetToggleWithoutEvent(bool targetFlag);
    void ToggleEvent();
    void UpdateState();
    void Toggle();
    void Toggle(bool flag) { set_isOn(flag); }

    bool Equals(const std::string& value) const;
    bool Equals(const DropDownItemElement* other) const;
};

}  // namespace game
