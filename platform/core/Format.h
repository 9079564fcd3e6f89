#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of Format: a bool, an integer, a float, a double or a text, kept with the
// type it came as, since that decides its text (a float prints fewer digits than a double,
// hex shows a negative value in its own width).
class FormatArg {
public:
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    // A char is a character, as in the game's texts, not a small number.
    FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : width_(sizeof(T)) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Single), single_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    // Without this, any other pointer would quietly print as "True".
    FormatArg(const void*) = delete;

    // The value's default text: "True", "42", "2.5", "1E+10", "NaN".
    std::string ToText() const;
    // The value in a numeric format string ("D4", "F2", "0.00"); nothing when the format
    // is unknown or does not apply to the value. Bools and texts ignore the format.
    std::optional<std::string> TryFormat(std::string_view format) const;

private:
    enum class Kind : unsigned char { Bool, Signed, Unsigned, Single, Double, Text };

    Kind kind_ = Kind::Bool;
    unsigned char width_ = 0;  // bytes of the integer type it came from
    union {
        bool bool_;
        int64_t signed_;
        uint64_t unsigned_;
        float single_;
        double double_ = 0.0;
    };
    std::string text_;
};

// Composite formatting: "{index}", "{index,alignment}", "{index:format}",
// "{index,alignment:format}"; "{{" and "}}" are literal braces. A positive alignment pads
// on the left, a negative one on the right. Numbers use the invariant culture.
//
// A bad pattern (unclosed brace, index out of range, index not a number) logs an error and
// returns the pattern unchanged. A format that does not apply to its argument logs an
// error and that argument prints its default text.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

template <typename... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// The default text of a value, as a "{0}" placeholder prints it. Floats and doubles print
// the shortest text that reads back as the same value, in plain notation when the point
// is at most 4 places left of the first digit and within the type's digits (7 for float,
// 15 for double, or the value's own digit count when more) right of it, else as "1E+10".
// Negative zero prints "-0"; NaN and infinities print "NaN", "Infinity", "-Infinity".
std::string ToText(const FormatArg& value);

// The number in a numeric format string, like the runtime's value.ToString("F1"). An
// unknown or unfitting format logs an error and gives the default text.
std::string FormatNumber(const FormatArg& value, std::string_view format);

}  // namespace engine
