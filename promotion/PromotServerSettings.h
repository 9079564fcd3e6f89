#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/WebRequestOptions.h"

namespace game::PromotSystem {

// Where the promotion server is and how the app signs for it, from
// content/settings/promotion.json. The key and the secret are never written to a log, not
// even when they are wrong: an error line names the member only.
struct PromotServerSettings {
    std::string appKey = "7f3a92c4e8b15d06a2c9417e3b5d08fa";
    std::string appSecretId;
    std::string host = "127.0.0.1";
    int port = 8090;
    // Certificate authorities to trust instead of the system's (a local server's own
    // certificate); empty: the system's.
    std::string caBundle;
    double connectTimeoutSeconds = 10.0;
    double requestTimeoutSeconds = 30.0;
    int64_t maxReplyBytes = 32ll * 1024 * 1024;

    // "https://host:port", no trailing "/".
    std::string address() const;
    engine::WebRequestOptions webRequestOptions() const;

    // A member that is missing keeps its default; one that is mistyped or malformed keeps it
    // too, with an error line.
    static PromotServerSettings FromJsonText(std::string_view text, std::string_view origin = "promotion");
    static PromotServerSettings Load(const std::string& path);
};

}  // namespace game::PromotSystem
