#pragma once

#include "platform/prefs/PrefStore.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

// Puts a preference store on the frame loop: the changes made during a frame are committed
// together at its end, so a crash loses at most the frame in progress, whole (the coins of
// a purchase never go without the unlock). Reads keep coming from memory.
class PrefsFrameCommit final : public EngineSystem {
public:
    // `store` must outlive this system.
    explicit PrefsFrameCommit(PrefStore& store);
    // Commits what is pending, and leaves the store committing each change at once.
    ~PrefsFrameCommit() override;
    PrefsFrameCommit(const PrefsFrameCommit&) = delete;
    PrefsFrameCommit& operator=(const PrefsFrameCommit&) = delete;

    // Last at the frame's end, after the pending scene load has run its callbacks.
    SystemOrder order() const override { return SystemOrder::FrameEndCommit; }
    void OnFrameEnd() override;

private:
    PrefStore& store_;
};

}  // namespace engine
