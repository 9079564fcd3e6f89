#include "services/rewards/RewardCount.h"

#include <charconv>
#include <string>

#include "platform/core/Debug.h"
#include "platform/runtime/Time.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"

namespace game {

float RewardCountStep() {
    return engine::Time::timeScale() <= 0.0f ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

std::optional<int> ReadWholeNumber(std::string_view text, std::string_view what, const engine::Object* context) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last && first != last) return value;
    engine::Debug::LogError("FormatException: " + std::string(what) + " \"" + std::string(text) +
                                "\" is not a whole number",
                            context);
    return std::nullopt;
}

void AddCoins(int coins) {
    auto user = Main::Sington()->GetUserData();
    user->set_money(CoinMath::Add(user->money(), coins));
}

}  // namespace game
