#pragma once

#include <mutex>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// Owner of the engine's global time scale. Game code sets `scale` here, never the engine's
// scale: while any object holds a freeze lock the engine scale is kept at 0 and `scale` reads
// 0; once the last lock goes, the last requested scale comes back. One manager for the whole
// run, created on first use and kept across scene loads.
class TimeManager : public engine::Behaviour {
public:
    float preTimeScale = 1.0f;  // the last requested scale
    std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;  // each object once, in order added
    bool initialised = false;
    bool willDestroy = false;  // a duplicate on its way out, out of time keeping

    // A Ref, so a manager torn down with its engine reads as nothing afterwards.
    static engine::Ref<TimeManager> instance;
    static bool dontDestroyOnLoad;
    // Guards finding or creating the instance; nothing else is locked.
    static std::mutex instanceLock;

    // 0 while any lock is held, else the last requested scale. Creates the manager.
    static float scale();
    // Stores the requested scale and applies it at once unless a lock is held.
    static void set_scale(float value);
    static bool IsTimeFreeze();

    // Adds a lock (creating the manager when needed); an object already locked stays once.
    static void FreezeTime(engine::GameObject* item);
    // Removes a lock. Never creates a manager: with none there is nothing to unlock.
    static void UnFreezeTime(engine::GameObject* item);

    // The instance, found in the loaded scenes or created.
    static TimeManager* Instance();
    static TimeManager* GetInstance();
    // The stored instance, possibly nothing; never creates one.
    static TimeManager* UnSafeInstance();

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }
    void AddLockTimeFreezeItem(engine::GameObject* item);
    void RemoveLockTimeFreezeItem(engine::GameObject* item);

    void Awake() override;
    virtual void Init();
    void Update() override;
};

}  // namespace game
