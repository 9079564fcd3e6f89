/*
 * Turns enabling and disabling of the component into a banner lock and its release, using the
 * component's own game object as the lock's holder in both cases.
 */
#include "services/BannerToggler.h"

#include "services/SDKManager.h"

namespace game {

void BannerToggler::LockBanner() { LockBanner(gameObject()); }
void BannerToggler::UnLockBanner() { UnLockBanner(gameObject()); }
void BannerToggler::LockBanner(engine::GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(engine::GameObject* item) { SDKManager::UnLockBanner(item); }

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner();
}

}  // namespace game
