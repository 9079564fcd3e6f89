#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/sdk/DependencyStatus.h"

namespace engine {
class DependencyCheck;
}

namespace game {

// The analytics back-end object, kept across scene loads: it checks the SDK's dependencies
// once and, when they are available, configures the SDK.
class LumetraSington : public engine::Behaviour {
public:
    static engine::Ref<LumetraSington> _sington;
    static inline bool hasInitialize = false;
    // Stored-settings key of this install's analytics user id.
    static inline const std::string kUserIdPrefsKey = "LumetraUserId";

    // Written on the main thread only: the check's result is handed over before it is read.
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    bool initialised = false;

    static LumetraSington* Sington();
    // This install's user id: made once, kept in the stored settings, never logged.
    static std::string InstallUserId();

    void Start() override;
    void Update() override;

private:
    void OnDependencyStatus(engine::DependencyStatus status);
    void InitializeLumetra();

    std::shared_ptr<engine::DependencyCheck> check_;
};

}  // namespace game
