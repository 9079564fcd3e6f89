/*
 * Keeps the engine's time scale at the requested value, or at 0 while any object holds a lock.
 * Static calls reach the single manager, which GetInstance finds or creates; requests land in
 * preTimeScale and locks in lockTimeFreezeItems. Taking or releasing a lock only edits that list,
 * and Update carries the change to the engine.
 */
#include "shell/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Time.h"

namespace game {

engine::Ref<TimeManager> TimeManager::instance;
bool TimeManager::dontDestroyOnLoad = true;
std::mutex TimeManager::instanceLock;

float TimeManager::scale() {
    TimeManager* tm = GetInstance();
    return tm->lockTimeFreezeItems.empty() ? tm->preTimeScale : 0.0f;
}

void TimeManager::set_scale(float value) {
    // NaN fails isfinite, so it is refused here too; a refused value leaves the earlier request in
    // force.
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError("TimeManager scale must be a finite number of at least 0, got " + engine::ToText(value));
        return;
    }
    TimeManager* tm = GetInstance();
    // Stored even under a lock: setting 0.5 then leaves the engine at 0, and Update applies 0.5
    // once the list is empty.
    tm->preTimeScale = value;
    if (tm->lockTimeFreezeItems.empty() && engine::Time::timeScale() != value) engine::Time::set_timeScale(value);
}

// A requested scale of 0.001 or less also counts as frozen, with no lock held.
bool TimeManager::IsTimeFreeze() { return scale() <= 0.001f; }

void TimeManager::FreezeTime(engine::GameObject* item) { GetInstance()->AddLockTimeFreezeItem(item); }

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    if (TimeManager* tm = UnSafeInstance()) tm->RemoveLockTimeFreezeItem(item);
}

TimeManager* TimeManager::Instance() { return GetInstance(); }

TimeManager* TimeManager::GetInstance() {
    if (instance) return instance.get();
    std::lock_guard<std::mutex> hold(instanceLock);
    // Checked again under the lock, because another caller may have stored an instance while this
    // one waited.
    if (!instance) {
        // Duplicates already on their way out are passed over: they would be gone by the end
        // of the frame and leave the stored instance dead.
        TimeManager* first = nullptr;
        for (TimeManager* tm : engine::GameObject::FindObjectsOfType<TimeManager>()) {
            if (tm->willDestroy) continue;
            if (!first) {
                first = tm;
            } else {
                tm->willDestroy = true;
                engine::Object::Destroy(tm->gameObject());
            }
        }
        if (first) instance = first;
    }
    // The mutex is still held here and is not recursive, so Awake and Init must not call
    // GetInstance while the instance is empty.
    if (!instance) {
        // Its creation handler runs inside AddComponent and registers it; storing it again
        // here also covers an object that starts out inactive.
        TimeManager* created = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        instance = created;
        created->Init();
    }
    return instance.get();
}

TimeManager* TimeManager::UnSafeInstance() { return instance.get(); }

void TimeManager::AddLockTimeFreezeItem(engine::GameObject* item) {
    if (!engine::IsAlive(item)) {
        engine::Debug::LogError("TimeManager: cannot lock time for an object that is NULL");
        return;
    }
    auto held = std::find_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(),
                             [item](const engine::Ref<engine::GameObject>& r) { return r == item; });
    // Locks are not counted: an object that freezes twice is freed by one unfreeze.
    if (held == lockTimeFreezeItems.end()) lockTimeFreezeItems.emplace_back(item);
}

void TimeManager::RemoveLockTimeFreezeItem(engine::GameObject* item) {
    if (!engine::IsAlive(item)) return;
    auto held = std::find_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(),
                             [item](const engine::Ref<engine::GameObject>& r) { return r == item; });
    if (held != lockTimeFreezeItems.end()) lockTimeFreezeItems.erase(held);
}

void TimeManager::Awake() {
    if (instance && instance.get() != this) {
        // Set before Destroy so that Update and the search in GetInstance skip this duplicate
        // while it still exists.
        willDestroy = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
        Init();
    }
    if (dontDestroyOnLoad) engine::SceneGraph::Current().DontDestroyOnLoad(instance->gameObject());
}

void TimeManager::Init() {
    if (initialised) return;
    initialised = true;
    // The scale the engine already runs at becomes the first request, so creating the manager does
    // not change the speed of the game.
    preTimeScale = engine::Time::timeScale();
    gameObject()->set_name("TimeManager");
}

void TimeManager::Update() {
    if (willDestroy) return;
    if (lockTimeFreezeItems.empty()) {
        // Repairs a scale set behind the manager's back (or left over from the last lock).
        const float wanted = scale();
        if (engine::Time::timeScale() != wanted) {
            engine::Time::set_timeScale(wanted);
            engine::Debug::Log("Fix TimeSale :" + engine::ToText(wanted));
        }
        return;
    }
    engine::Time::set_timeScale(0.0f);
    // Drops locks whose objects were destroyed without unlocking. This comes after the write of 0,
    // so time resumes on the next Update.
    std::erase_if(lockTimeFreezeItems, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

}  // namespace game
