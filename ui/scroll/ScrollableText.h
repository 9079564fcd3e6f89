#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

// A log console on a label inside a scroll view: each message is cut into lines that fit the
// label's width (continuations indented), each line wrapped in a colour tag, and the label
// grows one line height per line, never below a page.
class ScrollableText : public engine::Behaviour {
public:
    struct Rgba {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    std::vector<std::string> messages;
    std::vector<std::string> nowMessage;
    int pageCount = 10;
    engine::Ref<engine::Text> textCompoment;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    engine::Vector2 fontSizeScale{1.0f, 1.0f};
    engine::Vector2 rectSize;
    engine::Ref<engine::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void Start() override;
    void Update() override { CaculateLimitValues(); }

    void CaculateLimitValues();
    float GetTargetHeight(int count) const;
    void ClearMessage();
    void Append(const std::string& message) { Append(message, engine::Color(1, 1, 1, 1)); }
    void Append(const std::string& messageStr, engine::Color targetColor);
    std::string GetAddShowMessage() const;
    static std::string GetColorHexString(Rgba targetColor);
    static std::string TenToHex(std::uint8_t target);
    static std::string GetStringLine(const std::string& current, bool addTab);

private:
    struct Pending {
        std::string message;
        engine::Color color;
    };
    float FontSize() const;
    void SetLabelHeight(int lines);
    void SplitMessage(const std::string& message);
    // Messages that came before the label's width was known; cut once it is.
    std::vector<Pending> pending_;
};

}  // namespace game
