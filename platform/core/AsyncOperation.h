#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work that completes on a later frame (a scene load, a web request). Routines can await it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Called once, on the main thread, when the operation completes.
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (done_) callback(*this);
        else completed_.push_back(std::move(callback));
    }

protected:
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        for (auto& cb : callbacks) cb(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
