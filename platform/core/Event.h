#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Ref.h"

namespace engine {

namespace detail {
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// A subscription. Disconnect() removes the listener; it is safe after the event is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    void Disconnect() {
        if (auto core = core_.lock()) core->Remove(id_);
        core_.reset();
    }
    bool connected() const { return !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    uint64_t id_ = 0;
};

// A subscription that ends with its holder: the listener goes when the handle is destroyed
// or replaced; Release() hands back the plain connection and keeps the listener. For
// listeners that capture their holder (a lambda with `this`) without being bound to it.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: made from AddListener
    ~ScopedConnection() { c_.Disconnect(); }
    ScopedConnection(ScopedConnection&& o) noexcept : c_(o.Release()) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = o.Release();
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    void Disconnect() { c_.Disconnect(); }
    Connection Release() { return std::exchange(c_, Connection()); }
    bool connected() const { return c_.connected(); }

private:
    Connection c_;
};

// A list of listeners called in the order they were added. A listener bound to an owner is
// skipped and dropped once the owner is destroyed. A listener that throws is logged and the
// others still run.
template <class... Args>
class Event {
public:
    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection AddListener(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr); }
    Connection AddListener(const Object* owner, std::function<void(Args...)> fn) { return Add(std::move(fn), owner); }
    void RemoveAllListeners() { core_->slots.clear(); }
    size_t listenerCount() const { return core_->slots.size(); }

    void Invoke(Args... args) const {
        auto slots = core_->slots;  // listeners may add or remove listeners
        for (const auto& s : slots) {
            if (s.owned && !s.owner) {
                core_->Remove(s.id);
                continue;
            }
            try {
                s.fn(args...);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Event listener failed: ") + e.what());
            }
        }
    }

private:
    struct Slot {
        uint64_t id;
        std::function<void(Args...)> fn;
        Ref<Object> owner;
        bool owned;
    };
    struct Core : detail::EventCore {
        std::vector<Slot> slots;
        uint64_t nextId = 1;
        void Remove(uint64_t id) override {
            std::erase_if(slots, [id](const Slot& s) { return s.id == id; });
        }
    };

    Connection Add(std::function<void(Args...)> fn, const Object* owner) {
        uint64_t id = core_->nextId++;
        core_->slots.push_back({id, std::move(fn), Ref<Object>(const_cast<Object*>(owner)), owner != nullptr});
        return Connection(core_, id);
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
