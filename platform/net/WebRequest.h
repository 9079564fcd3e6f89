#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/net/WebRequestOptions.h"

namespace engine {

class CurlTransfer;
class WebRequestSystem;

// One HTTP(S) request or file read, advanced by the current engine's WebRequestSystem once
// per frame (no thread of its own). A routine awaits it with `co_await WaitFor(request)`.
//
// The request lives as long as someone holds it: dropping the last reference (the routine
// that awaited it was stopped, or its owner destroyed) cancels the transfer at once.
//
// Outcome: `error()` is empty on success. Otherwise it says why: the transport's reason
// (refused connection, time-out, certificate rejected), "HTTP/1.1 403 Forbidden" for a status
// of 400 or more (the body is still kept), the reply-size cap, or a refused URL. Neither the
// request nor its error text ever carries the URL, so signed queries stay out of logs.
class WebRequest final : public AsyncOperation {
    struct Token {};

public:
    // GET into memory. http, https and (inside options.fileRoot) file:// URLs.
    static std::shared_ptr<WebRequest> Get(const std::string& url, const WebRequestOptions& options = {});
    // GET into a file: written beside `path` and moved there only when the request succeeds,
    // so a failed download never leaves a partial file under the real name.
    static std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::string& path,
                                                 const WebRequestOptions& options = {});
    // POST of a UTF-8 body, sent exactly as given, with options.contentType.
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                            const WebRequestOptions& options = {});

    explicit WebRequest(Token);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& error() const { return error_; }
    // The HTTP status of the reply; 0 when none arrived (or for a file).
    long responseCode() const { return responseCode_; }
    // The reply body (empty for GetToFile).
    const std::vector<uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    // Bytes received so far.
    int64_t downloadedBytes() const;

    // Ends the request now with the error "Request aborted"; nothing when already done.
    void Abort();

private:
    friend class WebRequestSystem;
    enum class Target { Memory, File };

    static std::shared_ptr<WebRequest> Make(const std::string& url, const std::string* body, Target target,
                                            const std::string& path, const WebRequestOptions& options);
    void ReadLocalFile();
    void FinishTransfer(int curlCode);
    void Finish(std::string error, long responseCode, std::vector<uint8_t> data);

    WebRequestSystem* system_ = nullptr;
    std::unique_ptr<CurlTransfer> transfer_;
    std::string fileUrl_;       // set for file:// requests, read on the next frame
    std::string pendingError_;  // a request refused at once, reported on the next frame
    WebRequestOptions options_;
    Target target_ = Target::Memory;
    std::string targetPath_;

    std::string error_;
    long responseCode_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace engine
