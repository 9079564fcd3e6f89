/*
 * Passes text to the engine's log once AppendTime has added the time; Log tests showDebugLog
 * before building the line, while PrintMessage and LogError skip that test and LogError uses the
 * engine's error call.
 */
#include "promotion/PromotDebug.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/runtime/Time.h"

namespace game::PromotSystem {

bool PromotDebug::showDebugLog = false;

std::string PromotDebug::AppendTime(std::string_view text) {
    return std::string(text) + " -> Time:" + engine::FormatArg(engine::Time::realtimeSinceStartup()).ToText();
}

void PromotDebug::Log(std::string_view text, const engine::Object* context) {
    if (showDebugLog) engine::Debug::Log(AppendTime(text), context);
}

void PromotDebug::PrintMessage(std::string_view text, const engine::Object* context) {
    engine::Debug::Log(AppendTime(text), context);
}

void PromotDebug::LogError(std::string_view text, const engine::Object* context) {
    engine::Debug::LogError(AppendTime(text), context);
}

}  // namespace game::PromotSystem
