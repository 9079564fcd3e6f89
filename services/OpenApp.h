#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace game {

// A store button: opens its app's page, in the store application rather than the browser.
class OpenApp : public engine::Behaviour {
public:
    std::string url;

    static constexpr std::string_view kStoreWebPrefix = "https://play.google.com/store/apps/";
    // The store web page of an app under the store's own scheme; other links as they are.
    static std::string StoreLink(const std::string& link);
    void OpenApplication();
    void Start() override;
};

}  // namespace game
