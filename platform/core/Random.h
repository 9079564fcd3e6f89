#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// Process-wide random numbers for game code. Backed by a PCG32 generator that is
// deterministic after InitState; tests may swap in their own source of 32-bit words.
// Calls are serialised by a lock, so a worker thread will not corrupt the state, but the
// sequence is only reproducible when one thread draws. An injected source is called under
// that lock and must not call back into Random.
class Random {
public:
    using Source = std::function<uint32_t()>;

    // Reseeds the built-in generator (an injected source stays in charge until reset).
    static void InitState(int seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends reachable; the bounds may come in either order.
    static float Range(float min, float max);
    // Mixed calls such as Range(0, 1.5f) are float ranges rather than ambiguous.
    template <typename A, typename B>
        requires(std::floating_point<A> || std::floating_point<B>) && std::convertible_to<A, float> &&
                std::convertible_to<B, float>
    static float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }
    // Uniform in [0, 1], both ends reachable.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    // Draws come from `source` until ResetSource; an empty function resets.
    static void SetSource(Source source);
    static void ResetSource();
};

}  // namespace engine
