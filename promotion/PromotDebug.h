#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace game::PromotSystem {

// The log of the cross-promotion library: every line ends in " -> Time:" and the real time
// since start. Debug lines are written only while showDebugLog is on (the manager turns it
// on from its template); messages and errors always are.
class PromotDebug {
public:
    static bool showDebugLog;

    static constexpr std::string_view WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr std::string_view HasDisablePromot = "Has Disable Promot";
    static constexpr std::string_view HasReachTheEnd = "Has Reach The End";

    static void SetDebug(bool debug) { showDebugLog = debug; }
    static std::string AppendTime(std::string_view text);

    // `context` is the scene object the line is about, or none.
    static void Log(std::string_view text, const engine::Object* context = nullptr);
    static void PrintMessage(std::string_view text, const engine::Object* context = nullptr);
    static void LogError(std::string_view text, const engine::Object* context = nullptr);
};

}  // namespace game::PromotSystem
