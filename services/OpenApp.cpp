#include "services/OpenApp.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

std::string OpenApp::StoreLink(const std::string& link) {
    if (link.starts_with("market") || !link.starts_with(kStoreWebPrefix)) return link;
    return "market://" + link.substr(kStoreWebPrefix.size());
}

// The link comes from scene data: the open-address call refuses schemes outside its allow-list.
void OpenApp::OpenApplication() { engine::Application::OpenURL(StoreLink(url)); }

void OpenApp::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { OpenApplication(); });
}

}  // namespace game
