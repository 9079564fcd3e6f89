#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The id a tween can carry so that it can be killed, completed or asked about by id: nothing,
// a number or a text. Ids of different kinds never match (7 is not "7").
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(id) {}
    TweenId(std::string id) : value_(std::move(id)) {}
    TweenId(std::string_view id) : value_(std::string(id)) {}
    TweenId(const char* id) : value_(std::string(id ? id : "")) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // Two set ids of the same kind and value; an empty id matches nothing, not even itself.
    bool Matches(const TweenId& other) const { return !empty() && value_ == other.value_; }

private:
    std::variant<std::monostate, int, std::string> value_;
};

}  // namespace engine
