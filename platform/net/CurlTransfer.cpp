/*
 * Sets up one HTTP transfer on a curl easy handle and turns its outcome into a Result. The
 * constructor sets the options; while curl runs, the header callback tracks the status and vets
 * redirects, and the write callback gathers the body in memory or in a ".part" file. Both leave
 * flags in the object that Finish reads afterwards to choose the error text and to keep or delete
 * the file. Curl holds pointers into the object, so it must stay at one address while the handle
 * is in use.
 */
#include "platform/net/CurlTransfer.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

long Milliseconds(double seconds, double fallback) {
    // Zero must not reach curl, which reads it as no limit or as its own default; NaN and infinity
    // cannot be rounded to a number of milliseconds.
    if (!std::isfinite(seconds) || seconds <= 0.0) seconds = fallback;
    return static_cast<long>(std::lround(seconds * 1000.0));
}

std::string TooLarge(int64_t cap) { return "Reply larger than " + std::to_string(cap) + " bytes"; }

// The host (lower case) and port of an absolute URL; false when it does not parse.
bool HostAndPort(const std::string& url, std::string& host, std::string& port) {
    CURLU* u = curl_url();
    if (!u) return false;
    char* h = nullptr;
    char* p = nullptr;
    const bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK &&
                    curl_url_get(u, CURLUPART_PORT, &p, CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (ok) {
        host = h;
        // Host names ignore case, so they are folded before being compared.
        for (char& c : host)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        port = p;
    }
    curl_free(h);
    curl_free(p);
    curl_url_cleanup(u);
    return ok;
}

// A status line as the server sent it may be anything; the error text keeps a short,
// printable form of it.
std::string PrintableStatus(std::string line) {
    if (line.size() > 64) line.resize(64);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return line;
}

// Only the text is folded to lower case; the prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// Does not throw when the handle or the file cannot be made; setupError_ records it instead. A
// reply cap that is not positive falls back to the default one.
CurlTransfer::CurlTransfer(const std::string& url, const WebRequestOptions& options, const std::string* body,
                           const std::string& filePath)
    : cap_(options.maxReplyBytes > 0 ? options.maxReplyBytes : WebRequestOptions{}.maxReplyBytes),
      followRedirects_(options.redirects == WebRequestOptions::Redirects::SameHostHttps),
      filePath_(filePath) {
    easy_ = curl_easy_init();
    if (!easy_) {
        setupError_ = "Cannot create a transfer";
        return;
    }
    const WebRequestOptions defaults;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // Curl writes its detailed message here, so the buffer lives in the object along with the
    // handle.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    if (followRedirects_) {
        // The header callback refuses a Location off the host before curl follows it.
        if (!HostAndPort(url, host_, port_)) followRedirects_ = false;
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, followRedirects_ ? 1L : 0L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    } else {
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    }
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundlePath.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, options.caBundlePath.c_str());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(options.connectTimeoutSeconds, defaults.connectTimeoutSeconds));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds, defaults.timeoutSeconds));
    // Lets curl refuse early when the server announces a size over the cap; OnWrite counts the
    // bytes that really arrive, for replies that announce none.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // No "Expect: 100-continue" round trip before larger bodies.
    headers_ = curl_slist_append(headers_, "Expect:");
    if (body) {
        // Curl does not copy POSTFIELDS, so the body is kept in a member. The explicit size lets
        // it contain zero bytes.
        body_ = *body;
        headers_ = curl_slist_append(headers_, ("Content-Type: " + options.contentType).c_str());
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    if (!filePath_.empty()) {
        // The download goes to a neighbouring name first, so an unfinished one never appears under
        // the final path.
        partPath_ = filePath_ + ".part";
        file_ = std::fopen(partPath_.c_str(), "wb");
        if (!file_) setupError_ = "Cannot write the download file";
    }
}

CurlTransfer::~CurlTransfer() {
    // Deletes the partial file if Finish was never reached; after Finish the file is already
    // closed and this does nothing.
    CloseFile(false);
    // The handle goes before the header list, since it still refers to that list.
    if (easy_) curl_easy_cleanup(easy_);
    if (headers_) curl_slist_free_all(headers_);
}

size_t CurlTransfer::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const size_t n = size * count;
    // The whole chunk is refused, not trimmed: with a cap of 100 and 90 received, 10 more bytes
    // pass and 11 end the transfer.
    if (t.received_ + static_cast<int64_t>(n) > t.cap_) {
        t.overCap_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    t.received_ += static_cast<int64_t>(n);
    if (t.file_) {
        // A short write, such as on a full disk, also ends the transfer by returning fewer bytes
        // than were offered.
        if (std::fwrite(data, 1, n, t.file_) != n) return 0;
    } else {
        t.data_.insert(t.data_.end(), data, data + n);
    }
    return n;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const size_t n = size * count;
    // Curl hands over one header line at a time, without a terminating zero.
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
    // Each response in a redirect chain begins with a status line, so the status is replaced here
    // before that response's Location is examined.
    if (line.rfind("HTTP/", 0) == 0) {
        t.statusLine_ = PrintableStatus(line);  // the last response's status (after redirects)
        const size_t space = line.find(' ');
        // For "HTTP/1.1 302 Found" the space is at 8, and atol reads 302 and stops at the next
        // space.
        t.status_ = space == std::string::npos ? 0 : std::atol(line.c_str() + space + 1);
    } else if (t.followRedirects_ && t.status_ >= 300 && t.status_ < 400 && StartsWithNoCase(line, "location:")) {
        std::string_view location(line);
        // Nine is the length of "location:".
        location.remove_prefix(9);
        while (!location.empty() && location.front() == ' ') location.remove_prefix(1);
        if (t.LeavesHost(location)) {
            // Curl will report only a generic write error, so the flag tells Finish the real
            // reason.
            t.refusedRedirect_ = true;
            return 0;  // curl ends the transfer before it follows
        }
    }
    return n;
}

bool CurlTransfer::LeavesHost(std::string_view location) const {
    // A relative reference ("/files/a.png", "a.png", "?hop=1") stays on the host; one with a
    // scheme or starting "//" names its own.
    const bool absolute = location.find("://") != std::string_view::npos || location.rfind("//", 0) == 0;
    if (!absolute) return false;
    std::string target(location);
    // Gives a "//host/path" reference a scheme so that it can be parsed; https is the only one
    // redirects may use.
    if (target.rfind("//", 0) == 0) target = "https:" + target;
    std::string host, port;
    // A target that cannot be parsed counts as leaving, and so does another port on the same host,
    // such as 8443 instead of 443.
    return !HostAndPort(target, host, port) || host != host_ || port != port_;
}

void CurlTransfer::CloseFile(bool keep) {
    if (!file_) return;
    // Closing flushes the last buffered bytes, so a failure here means the file is incomplete and
    // must not be renamed.
    bool written = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    if (keep && written) {
        // The rename comes only after the close, when the contents are complete.
        std::filesystem::rename(partPath_, filePath_, ec);
        if (!ec) return;
    }
    std::filesystem::remove(partPath_, ec);
}

// Call it once, after curl is done: it closes the file and moves the data out. The object's own
// flags are tested before the curl code, because a callback that stopped the transfer shows up
// there only as a write error.
CurlTransfer::Result CurlTransfer::Finish(CURLcode code) {
    Result r;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &r.responseCode);
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = TooLarge(cap_);
    } else if (refusedRedirect_) {
        r.error = "Redirect to another host refused";
    } else if (code != CURLE_OK) {
        // Curl does not fill the buffer for every failure, so the general text for the code stands
        // in.
        r.error = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
    } else if (r.responseCode >= 400) {
        r.error = statusLine_.empty() ? "HTTP " + std::to_string(r.responseCode) : statusLine_;
    } else if (r.responseCode >= 300) {
        // Not followed (or past the hop limit): what came back is no reply to the request.
        r.error = "Redirect not followed: " + (statusLine_.empty() ? "HTTP " + std::to_string(r.responseCode) : statusLine_);
    }
    // An HTTP error counts too, so a 404 page is not saved as the download.
    bool keepFile = r.error.empty();
    CloseFile(keepFile);
    if (keepFile && !filePath_.empty() && !std::filesystem::exists(filePath_)) r.error = "Cannot write the download file";
    // A reply cut off at the cap is dropped; for other errors the body received in memory is still
    // handed over.
    if (overCap_) data_.clear();
    r.data = std::move(data_);
    return r;
}

}  // namespace engine
