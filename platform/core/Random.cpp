#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

#include "platform/core/Mathf.h"

namespace engine {

namespace {
// PCG32 (XSH-RR): small state, good statistical quality, cheap per draw.
class Pcg32 {
public:
    void Seed(uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_ = 0;
};

struct State {
    std::mutex mutex;
    Pcg32 generator;
    Random::Source source;
    State() { generator.Seed((uint64_t(std::random_device{}()) << 32) | std::random_device{}()); }
};

State& Shared() {
    static State state;
    return state;
}

uint32_t NextWord() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.source ? s.source() : s.generator.Next();
}

constexpr float kTwoPi = 2.0f * Mathf::PI;
}  // namespace

void Random::InitState(int seed) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.generator.Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift instead of rejection: no loop, so even a constant source terminates.
    uint64_t offset = (static_cast<uint64_t>(NextWord()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    float r = min + (max - min) * value();
    // Rounding in the lerp may step just past an end.
    return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

float Random::value() { return static_cast<float>(static_cast<double>(NextWord()) / 4294967295.0); }

Vector2 Random::insideUnitCircle() {
    // Polar sampling: sqrt keeps the density uniform over the area, and there is no
    // rejection loop for an injected source to trap.
    float angle = kTwoPi * value();
    float radius = std::sqrt(value());
    return Vector2(std::cos(angle), std::sin(angle)) * radius;
}

Vector3 Random::onUnitSphere() {
    float z = 2.0f * value() - 1.0f;
    float angle = kTwoPi * value();
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

void Random::SetSource(Source source) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
}

void Random::ResetSource() { SetSource(nullptr); }

}  // namespace engine
