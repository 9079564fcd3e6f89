#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How one web request may behave. The defaults are the game's; settings files override them
// per service (the promotion server's time-outs, reply cap and certificate bundle).
struct WebRequestOptions {
    // Seconds to establish the connection (TLS handshake included), and for the whole
    // request. A server that never answers ends as an error when either runs out.
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;
    // Replies longer than this end as an error; nothing beyond it is kept in memory or on disk.
    int64_t maxReplyBytes = 32ll * 1024 * 1024;
    // A PEM file of the certificate authorities to trust instead of the system's. Server
    // certificates and host names are verified either way.
    std::string caBundlePath;
    // file:// URLs are read only when the file lies inside this folder (the cache that wrote
    // it); empty refuses every file URL.
    std::string fileRoot;
    // Sent with a POST body.
    std::string contentType = "application/json; charset=utf-8";
    // Where a redirect may lead. Followed, a redirect would send the request again, query and
    // body included, to wherever the reply names, so by default a redirect ends the request
    // as an error. Downloads whose bytes are checked afterwards may follow https redirects
    // on the host they asked.
    enum class Redirects { None, SameHostHttps };
    Redirects redirects = Redirects::None;
};

}  // namespace engine
