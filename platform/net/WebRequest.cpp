/*
 * Turns a URL into a request object and carries it to a single outcome. The factories go through
 * Make, which gives the system either a curl transfer or, for file URLs and requests refused
 * early, a local read. A later OnAsyncLoads calls FinishTransfer or ReadLocalFile; both, like
 * Abort, end in Finish, where the first outcome wins. system_ stays set until then, so the
 * destructor knows whether the system still has to forget the request.
 */
#include "platform/net/WebRequest.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/io/File.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/WebRequestSystem.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path of a file URL ("file:///a/b", "file://localhost/a/b"), percent-decoded;
// empty when the URL names another host or decodes to something that is no path.
std::string FileUrlPath(std::string_view url) {
    std::string_view rest = url.substr(kFileScheme.size());
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    if (rest.empty() || rest.front() != '/') return {};
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        // Tested before decoding, so a raw '?' ends the path while "%3F" becomes a '?' inside it.
        if (c == '?' || c == '#') break;
        // "%20" gives 2 * 16 + 0 = 32, a space. A '%' without two hex digits after it is kept as
        // it stands.
        if (c == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
            c = static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        }
        // A zero byte would end the path early in C file calls, so the path checked and the path
        // opened could differ.
        if (c == '\0') return {};
        path += c;
    }
    return path;
}

// Whether `path` names something inside `root` once both are resolved (".." and links).
bool InsideFolder(const std::string& path, const std::string& root) {
    if (root.empty()) return false;
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    auto r = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    auto rel = p.lexically_relative(r);
    // Compared by whole path components: with root "/cache", "/cache2/x" becomes "../cache2/x" and
    // is refused. "." is the root folder itself, which is no file inside it.
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace

WebRequest::WebRequest(Token) {}

WebRequest::~WebRequest() {
    if (system_) system_->Remove(*this);
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const WebRequestOptions& options) {
    return Make(url, nullptr, Target::Memory, {}, options);
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(const std::string& url, const std::string& path,
                                                  const WebRequestOptions& options) {
    return Make(url, nullptr, Target::File, path, options);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body,
                                             const WebRequestOptions& options) {
    return Make(url, &body, Target::Memory, {}, options);
}

std::shared_ptr<WebRequest> WebRequest::Make(const std::string& url, const std::string* body, Target target,
                                             const std::string& path, const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(Token{});
    request->options_ = options;
    request->target_ = target;
    request->targetPath_ = path;
    WebRequestSystem& system = WebRequestSystem::Current();
    if (StartsWithNoCase(url, kFileScheme) && !body) {
        // Read on the next frame, like any other request, so callers never see a
        // request that is done before they could wait for it.
        request->fileUrl_ = url;
        system.AddLocalRead(request);
        return request;
    }
    if (target == Target::File && path.empty()) {
        request->pendingError_ = "No file to download into";
        system.AddLocalRead(request);
        return request;
    }
    request->transfer_ = std::make_unique<CurlTransfer>(url, options, body, target == Target::File ? path : "");
    system.AddTransfer(request);
    return request;
}

int64_t WebRequest::downloadedBytes() const {
    // The transfer is destroyed when the request ends; from then on the kept body is what counts.
    if (transfer_) return transfer_->received();
    return static_cast<int64_t>(data_.size());
}

void WebRequest::Abort() {
    if (isDone()) return;
    // Remove needs the easy handle to find the entry, so it must run before transfer_ is reset.
    if (system_) system_->Remove(*this);
    system_ = nullptr;
    transfer_.reset();
    Finish("Request aborted", 0, {});
}

void WebRequest::ReadLocalFile() {
    if (!pendingError_.empty()) return Finish(pendingError_, 0, {});
    const std::string path = FileUrlPath(fileUrl_);
    if (path.empty()) return Finish("Unsupported file URL", 0, {});
    // Checked before the file is touched, so a path outside the folder gives the same error
    // whether or not it exists.
    if (!InsideFolder(path, options_.fileRoot)) return Finish("File URL outside the allowed folder", 0, {});
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) return Finish("File not found", 0, {});
    // A cap of zero or less means the default, not "no limit". A file of exactly `cap` bytes still
    // passes.
    const int64_t cap = options_.maxReplyBytes > 0 ? options_.maxReplyBytes : WebRequestOptions{}.maxReplyBytes;
    if (static_cast<int64_t>(size) > cap) return Finish("Reply larger than " + std::to_string(cap) + " bytes", 0, {});
    auto bytes = File::ReadAllBytes(path);
    if (!bytes) return Finish("Cannot read file", 0, {});
    if (target_ == Target::File) {
        if (!File::WriteAllBytes(targetPath_, *bytes)) return Finish("Cannot write the download file", 0, {});
        return Finish({}, 0, {});
    }
    Finish({}, 0, std::move(*bytes));
}

void WebRequest::FinishTransfer(int curlCode) {
    // A callback of another request finishing in the same frame may have aborted this one after
    // its result was collected; Finish then changes nothing.
    if (!transfer_) return Finish("Request aborted", 0, {});
    // OnAsyncLoads has already taken the handle out of the pool, so the transfer can be destroyed
    // once its result is read.
    CurlTransfer::Result r = transfer_->Finish(static_cast<CURLcode>(curlCode));
    transfer_.reset();
    Finish(std::move(r.error), r.responseCode, std::move(r.data));
}

void WebRequest::Finish(std::string error, long responseCode, std::vector<uint8_t> data) {
    if (isDone()) return;
    error_ = std::move(error);
    responseCode_ = responseCode;
    data_ = std::move(data);
    // Cleared along with the results before Complete, because callbacks may read the outcome or
    // drop the request.
    system_ = nullptr;
    Complete();
}

}  // namespace engine
