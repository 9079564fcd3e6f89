/*
 * Keeps one analytics object and configures the SDK after its dependency check succeeds. Start
 * launches the check, whose continuation passes the status to OnDependencyStatus; only an
 * Available status leads on to InitializeLumetra, which sets the initialised flag as its last
 * step. The user id given to the SDK is read from the stored settings, or generated there on first
 * need.
 */
#include "services/LumetraSington.h"

#include <random>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/AnalyticsNames.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace game {

engine::Ref<LumetraSington> LumetraSington::_sington;

LumetraSington* LumetraSington::Sington() {
    if (!_sington) {
        engine::GameObject* go = engine::GameObject::Create("LumetraSington");
        _sington = go->AddComponent<LumetraSington>();
        engine::SceneGraph::Current().DontDestroyOnLoad(go);
    }
    return _sington.get();
}

std::string LumetraSington::InstallUserId() {
    std::string id = engine::Prefs::GetString(kUserIdPrefsKey, "");
    if (!id.empty()) return id;
    std::random_device device;
    // Joins two draws from the random device into one 64-bit seed, the first in the upper half.
    std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
    static constexpr char kHex[] = "0123456789abcdef";
    // The low four bits of each draw pick one hex digit, so the id has 32 characters; low bits
    // 1010 give "a".
    for (int i = 0; i < 32; ++i) id += kHex[bits() & 15];
    engine::Prefs::SetString(kUserIdPrefsKey, id);
    return id;
}

void LumetraSington::Update() {
    // Adopts a component that Sington() did not create, such as one placed in a scene, so that a
    // later Sington() returns it instead of making another.
    if (!_sington) _sington = this;
}

void LumetraSington::Start() {
    // The check completes on a worker; its status is handed to the main thread before the
    // fields are written and the SDK is configured.
    check_ = engine::AnalyticsSdk::Current().CheckDependenciesAsync();
    // The check may finish after this object is destroyed; the Ref then tests false and the status
    // is dropped, where a bare pointer would dangle.
    engine::Ref<LumetraSington> self(this);
    check_->ContinueOnMainThread([self](engine::DependencyStatus status) {
        if (self) self->OnDependencyStatus(status);
    });
}

void LumetraSington::OnDependencyStatus(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status == engine::DependencyStatus::Available) {
        InitializeLumetra();
    } else {
        engine::Debug::LogError("Could not resolve all Lumetra dependencies: " +
                                std::string(engine::DependencyStatusName(status)));
    }
}

void LumetraSington::InitializeLumetra() {
    auto& sdk = engine::AnalyticsSdk::Current();
    engine::Debug::Log("Enabling data collection.");
    sdk.SetDataCollectionEnabled(true);
    engine::Debug::Log("Set user properties.");
    sdk.SetUserProperty(engine::AnalyticsNames::kUserPropertySignUpMethod, "Google");
    sdk.SetUserId(InstallUserId());
    sdk.SetMinimumSessionDuration(10.0);
    sdk.SetSessionTimeout(30.0 * 60.0);
    initialised = true;
}

}  // namespace game
