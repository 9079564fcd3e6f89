#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <curl/curl.h>

#include "platform/net/WebRequestOptions.h"

namespace engine {

// One libcurl easy handle set up the way every game request must be: certificates and
// host names verified, http and https only, redirects as the options allow (none, or https
// on the same host), time-outs and the reply cap applied. Internal to platform/net.
class CurlTransfer {
public:
    // `body` null: GET. `filePath` empty: the reply is kept in memory.
    CurlTransfer(const std::string& url, const WebRequestOptions& options, const std::string* body,
                 const std::string& filePath);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    // Non-empty when the transfer could not even be set up (it is then never started).
    const std::string& setupError() const { return setupError_; }
    int64_t received() const { return received_; }

    struct Result {
        std::string error;
        long responseCode = 0;
        std::vector<uint8_t> data;
    };
    // Reads the outcome once curl reports `code` for this handle.
    Result Finish(CURLcode code);

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    void CloseFile(bool keep);
    // Whether a Location header of a redirect leads off the host (or the port) asked for.
    bool LeavesHost(std::string_view location) const;

    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string body_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::string setupError_;
    std::vector<uint8_t> data_;
    int64_t received_ = 0;
    int64_t cap_ = 0;
    bool overCap_ = false;
    std::string statusLine_;
    long status_ = 0;  // of the response whose headers are arriving
    bool followRedirects_ = false;
    bool refusedRedirect_ = false;
    std::string host_, port_;  // of the URL asked for
    std::FILE* file_ = nullptr;
    std::string filePath_;
    std::string partPath_;
};

}  // namespace engine
