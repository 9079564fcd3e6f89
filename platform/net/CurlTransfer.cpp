#include "platform/net/CurlTransfer.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

long Milliseconds(double seconds, double fallback) {
    if (!std::isfinite(seconds) || seconds <= 0.0) seconds = fallback;
    return static_cast<long>(std::lround(seconds * 1000.0));
}

std::string TooLarge(int64_t cap) { return "Reply larger than " + std::to_string(cap) + " bytes"; }

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, const WebRequestOptions& options, const std::string* body,
                           const std::string& filePath)
    : cap_(options.maxReplyBytes > 0 ? options.maxReplyBytes : WebRequestOptions{}.maxReplyBytes),
      filePath_(filePath) {
    easy_ = curl_easy_init();
    if (!easy_) {
        setupError_ = "Cannot create a transfer";
        return;
    }
    const WebRequestOptions defaults;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundlePath.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, options.caBundlePath.c_str());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(options.connectTimeoutSeconds, defaults.connectTimeoutSeconds));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds, defaults.timeoutSeconds));
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // No "Expect: 100-continue" round trip before larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    if (body) {
        body_ = *body;
        headers_ = curl_slist_append(headers_, ("Content-Type: " + options.contentType).c_str());
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    if (!filePath_.empty()) {
        partPath_ = filePath_ + ".part";
        file_ = std::fopen(partPath_.c_str(), "wb");
        if (!file_) setupError_ = "Cannot write the download file";
    }
}

CurlTransfer::~CurlTransfer() {
    CloseFile(false);
    if (easy_) curl_easy_cleanup(easy_);
    if (headers_) curl_slist_free_all(headers_);
}

size_t CurlTransfer::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const size_t n = size * count;
    if (t.received_ + static_cast<int64_t>(n) > t.cap_) {
        t.overCap_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    t.received_ += static_cast<int64_t>(n);
    if (t.file_) {
        if (std::fwrite(data, 1, n, t.file_) != n) return 0;
    } else {
        t.data_.insert(t.data_.end(), data, data + n);
    }
    return n;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
        t.statusLine_ = line;  // the last response's status (after redirects)
    }
    return n;
}

void CurlTransfer::CloseFile(bool keep) {
    if (!file_) return;
    bool written = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    if (keep && written) {
        std::filesystem::rename(partPath_, filePath_, ec);
        if (!ec) return;
    }
    std::filesystem::remove(partPath_, ec);
}

CurlTransfer::Result CurlTransfer::Finish(CURLcode code) {
    Result r;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &r.responseCode);
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = TooLarge(cap_);
    } else if (code != CURLE_OK) {
        r.error = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
    } else if (r.responseCode >= 400) {
        r.error = statusLine_.empty() ? "HTTP " + std::to_string(r.responseCode) : statusLine_;
    }
    bool keepFile = r.error.empty();
    CloseFile(keepFile);
    if (keepFile && !filePath_.empty() && !std::filesystem::exists(filePath_)) r.error = "Cannot write the download file";
    if (overCap_) data_.clear();
    r.data = std::move(data_);
    return r;
}

}  // namespace engine
