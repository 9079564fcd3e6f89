/*
 * Text takes one path: a raw value is filtered, compared with the text held, stored, shown in the
 * label and, unless set silently, announced through onValueChanged. Focus is a separate flag that
 * decides only whether ending an edit raises onEndEdit; setting text does not look at it.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/ui/PointerEventData.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts to `limit` code points, never inside a multi-byte character.
std::string Limit(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes (10xxxxxx) are not counted, so the cut falls on the lead byte of the
        // first character over the limit: with limit 2, "aéb" is cut at byte 3 and leaves "aé".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) return s.substr(0, i);
    }
    return s;
}

}  // namespace

std::string InputField::Filter(const std::string& value) const {
    std::string out;
    switch (contentType) {
        case ContentType::IntegerNumber:
            // A minus passes only while nothing has been kept yet, so "a-1-2" becomes "-12".
            for (char c : value)
                if (IsDigit(c) || (c == '-' && out.empty())) out.push_back(c);
            break;
        case ContentType::DecimalNumber: {
            bool point = false;
            for (char c : value) {
                if (IsDigit(c) || (c == '-' && out.empty())) out.push_back(c);
                else if (c == '.' && !point) {
                    point = true;
                    out.push_back(c);
                }
            }
            break;
        }
        case ContentType::Pin:
            for (char c : value)
                if (IsDigit(c)) out.push_back(c);
            break;
        case ContentType::Alphanumeric:
            for (char c : value)
                if (std::isalnum(static_cast<unsigned char>(c))) out.push_back(c);
            break;
        default: out = value; break;
    }
    // Cutting comes last, so characters the filter drops do not use up the limit.
    return Limit(out, characterLimit);
}

void InputField::SetText(std::string value, bool notify) {
    std::string filtered = Filter(value);
    // Compares after filtering: "12x" set over "12" in an integer field changes nothing and raises
    // nothing.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        const bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
        label->text = masked ? std::string(text_.size(), '*') : text_;
    }
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || readOnly) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
