#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class ILayoutController;
class RectTransform;

// Runs the layout pass over the enabled layout controllers: every horizontal step first, then
// every vertical one, each top-down (parents before children, and on one object the content
// size fitter before the layout group). The sizes elements report are computed on demand and
// kept for one step, so each element is measured once per axis however deeply groups nest.
class LayoutRebuilder {
public:
    // Lays out `layoutRoot` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Asks for a layout pass at the next check: a rect, the hierarchy or what takes part
    // changed. Marks made by the pass itself are its own work and ask for nothing.
    static void MarkLayoutForRebuild(RectTransform* changed = nullptr);
    // Lays out every enabled controller of the current engine when anything was marked or a
    // controller's or element's settings changed since the last pass (the UI system's check,
    // after Update and before rendering); a settled screen costs only the comparison.
    static void RebuildAll();
    // Mixes a value into a settings digest.
    template <class T>
    static size_t Mix(size_t digest, const T& value) {
        return digest ^ (Hash(value) + 0x9e3779b97f4a7c15ull + (digest << 6) + (digest >> 2));
    }

    // Two whole settings in one value to mix, so it changes exactly when one of them does.
    static uint64_t Pair(int high, int low) {
        return static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low);
    }

    // The stamp under which reported sizes may be cached (one per axis step).
    static unsigned stamp();
    // Changes once per pass (or measuring scope): what may be cached across both axes, such
    // as which children take part.
    static unsigned pass();

    // Opens a measuring scope when none is open, so sizes asked for outside a pass are
    // computed afresh once and then shared by the nested queries of the same call.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool opened_;
    };

private:
    // Digests are taken of every element every frame: a float goes in by its bits rather than
    // through the library's byte hash, with both zeros alike, as equal values must be.
    template <class T>
    static size_t Hash(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return value == 0.0f ? 0 : std::bit_cast<uint32_t>(value);
        } else {
            return std::hash<T>{}(value);
        }
    }
    static void Run(const std::vector<ILayoutController*>& controllers);
};

}  // namespace engine
