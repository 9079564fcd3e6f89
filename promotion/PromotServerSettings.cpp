/*
 * Turns a JSON settings text or file into checked connection settings. Both loaders parse first
 * and pass the result, or null when there is none, to one shared reader. That reader starts from
 * the defaults, lets the JSON overwrite them member by member and tests values as it goes. A value
 * that breaks its rule is replaced on its own, so one bad member does not cost the others. The
 * result then supplies the server's base address and the options for web requests.
 */
#include "promotion/PromotServerSettings.h"

#include <optional>

#include "platform/core/Debug.h"
#include "platform/sdk/SettingsReader.h"

namespace game::PromotSystem {
namespace {

bool IsHex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A host name or address, nothing that could change what the URL means.
bool IsHost(const std::string& s) {
    if (s.empty() || s.size() > 253) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

PromotServerSettings FromJson(const nlohmann::json* json, std::string_view origin) {
    PromotServerSettings s;
    const PromotServerSettings defaults;
    engine::SettingsReader r(json, std::string(origin));
    auto invalid = [&](const char* member, const char* rule) {
        engine::Debug::LogError(std::string(origin) + ": " + member + " " + rule + "; the default is used");
    };
    r.Read("appKey", s.appKey);
    if (!IsHex32(s.appKey)) {
        invalid("appKey", "must be 32 lower-case hexadecimal digits");
        s.appKey = defaults.appKey;
    }
    r.Read("appSecretId", s.appSecretId);
    if (!IsHex32(s.appSecretId)) {
        invalid("appSecretId", "must be 32 lower-case hexadecimal digits");
        s.appSecretId.clear();
    }
    r.Read("host", s.host);
    if (!IsHost(s.host)) {
        invalid("host", "must be a host name or address");
        s.host = defaults.host;
    }
    r.Read("port", s.port);
    if (s.port < 1 || s.port > 65535) {
        invalid("port", "must lie in 1..65535");
        s.port = defaults.port;
    }
    r.Read("caBundle", s.caBundle);
    r.Read("connectTimeoutSeconds", s.connectTimeoutSeconds);
    // The negated comparison also rejects NaN, which a plain "<= 0" test would let through.
    if (!(s.connectTimeoutSeconds > 0)) {
        invalid("connectTimeoutSeconds", "must be above 0");
        s.connectTimeoutSeconds = defaults.connectTimeoutSeconds;
    }
    r.Read("requestTimeoutSeconds", s.requestTimeoutSeconds);
    if (!(s.requestTimeoutSeconds > 0)) {
        invalid("requestTimeoutSeconds", "must be above 0");
        s.requestTimeoutSeconds = defaults.requestTimeoutSeconds;
    }
    // Read as a double, so the range can be tested before the conversion. The 1e12 bound keeps the
    // cast below within int64_t, and the cast drops fractions: 1.5 becomes 1 byte.
    double maxReply = static_cast<double>(s.maxReplyBytes);
    r.Read("maxReplyBytes", maxReply);
    if (!(maxReply >= 1) || maxReply > 1e12) {
        invalid("maxReplyBytes", "must be a positive number of bytes");
        maxReply = static_cast<double>(defaults.maxReplyBytes);
    }
    s.maxReplyBytes = static_cast<int64_t>(maxReply);
    return s;
}

}  // namespace

std::string PromotServerSettings::address() const { return "https://" + host + ":" + std::to_string(port); }

engine::WebRequestOptions PromotServerSettings::webRequestOptions() const {
    engine::WebRequestOptions o;
    o.connectTimeoutSeconds = connectTimeoutSeconds;
    o.timeoutSeconds = requestTimeoutSeconds;
    o.maxReplyBytes = maxReplyBytes;
    o.caBundlePath = caBundle;
    return o;
}

PromotServerSettings PromotServerSettings::FromJsonText(std::string_view text, std::string_view origin) {
    // FromJson borrows a pointer into this local, so the parsed value has to stay alive until the
    // call returns.
    auto json = engine::SettingsReader::ParseText(text, origin);
    return FromJson(json ? &*json : nullptr, origin);
}

PromotServerSettings PromotServerSettings::Load(const std::string& path) {
    auto json = engine::SettingsReader::ParseFile(path);
    return FromJson(json ? &*json : nullptr, path);
}

}  // namespace game::PromotSystem
