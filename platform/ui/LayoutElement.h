#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

class TypeRegistry;

// Overrides the sizes a layout group sees for its object (priority 1, above the graphics'
// own sizes); -1 leaves a size to them. ignoreLayout takes the object out of its parent's
// layout altogether.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void set_ignoreLayout(bool v) { Set(ignoreLayout_, v); }
    float minWidth() const override { return minWidth_; }
    void set_minWidth(float v) { Set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void set_minHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void set_preferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void set_preferredHeight(float v) { Set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void set_flexibleWidth(float v) { Set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void set_flexibleHeight(float v) { Set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void set_layoutPriority(int v) { Set(layoutPriority_, v); }

    // Its settings change through setters only, which ask for layout themselves.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiTypes(TypeRegistry&);
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
