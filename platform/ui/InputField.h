#pragma once

#include "platform/core/SceneEvent.h"
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class TypeRegistry;

// A text entry. Headless there is no keyboard: the host or a test sets the text while the
// field is focused (a click focuses it) and ends the edit, which raises onEndEdit. Every text
// set is filtered by the content type and cut to the character limit, then shown in the text
// component (masked for passwords and pins); the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // 0: no limit. Counted in characters (code points).
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    SceneEventOf<std::string> onValueChanged;
    SceneEventOf<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void set_text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends an edit under way and raises onEndEdit with the text.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    friend void RegisterUiTypes(TypeRegistry&);
    void SetText(std::string value, bool notify);
    std::string Filter(const std::string& value) const;
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
