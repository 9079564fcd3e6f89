/*
 * Translates store links between the web form and the store-app form, opens them and checks
 * whether a linked game is installed. A static table with one row per store holds the link starts
 * and the headers that come before an id. A link is cut at a known header, the text after it
 * becomes the id, and CheckTargetUrl joins start, header and id again. The public calls pick a row
 * by platform and let it do the work. Both OpenMarketPage overloads go through Open, which checks
 * length before any parsing.
 */
#include "promotion/PromotPlatForm.h"

#include <exception>

#include "platform/app/Application.h"
#include "platform/core/Format.h"
#include "platform/core/LogText.h"
#include "platform/sdk/AndroidBridge.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {
namespace {

// Built on first use, so the table does not depend on the order in which static objects of other
// files are set up.
std::vector<PromotPlatForm::PromotUrlKeys>& Rows() {
    static std::vector<PromotPlatForm::PromotUrlKeys> rows;
    return rows;
}

// Links are ASCII in their headers; upper-casing byte by byte keeps every index of the
// upper-cased text valid in the original, so the id keeps its own case.
std::string Upper(const std::string& text) {
    // Length and positions stay as they were, which ContainHeaderAndTrim relies on when it cuts
    // the original text at an index found in the upper-cased one.
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

const char* PromotPlatForm::PlatformName(PromotPlatformType platform) {
    switch (platform) {
        case PromotPlatformType::Unknown: return "Unknown";
        case PromotPlatformType::Android: return "Android";
        case PromotPlatformType::IOS: return "IOS";
        case PromotPlatformType::Android_TapTap: return "Android_TapTap";
    }
    // Reached only by a value outside the enumerators, for instance a number cast to the enum.
    return "Unknown";
}

// Fills the table once and returns at once on later calls. GetPromotUrlKeys hands out pointers
// into this vector, so a row added after the first fill could leave them dangling.
void PromotPlatForm::CheckPlatformUrlKeys() {
    auto& rows = Rows();
    if (!rows.empty()) return;
    PromotUrlKeys android;
    android.platformType = PromotPlatformType::Android;
    android.appUrlIdHeader = "details?id=";
    android.publisherUrlIdHeader = "dev?id=";
    android.publisherBrowerUrlNameHeader = "developer?id=";
    android.publisherAppStoreUrlNameHeader = "search?q=pub:";
    android.appStoreUrlStart = "market://";
    android.browerUrlStart = "https://play.google.com/store/apps/";
    rows.push_back(android);

    // The two publisher name headers stay empty here, and an empty header matches nothing, so an
    // iOS link is recognised as an app or a publisher id but not as a publisher name.
    PromotUrlKeys ios;
    ios.platformType = PromotPlatformType::IOS;
    ios.appUrlIdHeader = "app/id";
    ios.publisherUrlIdHeader = "developer/id";
    // The App Store app opens its own scheme; the host's open-URL operation trusts it.
    ios.appStoreUrlStart = "itms-apps://apps.apple.com/";
    ios.browerUrlStart = "https://apps.apple.com/";
    rows.push_back(ios);
}

// Goes through the fill step first, so callers need no set-up call of their own.
const std::vector<PromotPlatForm::PromotUrlKeys>& PromotPlatForm::urlKeys() {
    CheckPlatformUrlKeys();
    return Rows();
}

// Only Android and IOS have rows. Unknown and Android_TapTap end in the log line and null, so
// callers must test the result.
const PromotPlatForm::PromotUrlKeys* PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platform) {
    for (const auto& row : urlKeys())
        if (row.platformType == platform) return &row;
    PromotDebug::PrintMessage(std::string("Didn't find ") + PlatformName(platform) + " url keys configure");
    return nullptr;
}

bool PromotPlatForm::PromotUrlKeys::ContainHeaderAndTrim(const std::string& url, std::string& id, int& index,
                                                         bool& flag, const std::string& header) {
    flag = false;
    // Searching for an empty text would succeed at the end of the link, so a header the store does
    // not have must be turned away before the search.
    if (header.empty()) return false;
    const size_t at = Upper(url).rfind(Upper(header));
    if (at == std::string::npos) return false;
    flag = true;
    index = static_cast<int>(at);
    id = url.substr(at + header.size());
    return true;
}

// Tries the headers in a fixed order and stops looking once an id is found. A link that ends right
// after its header leaves the id empty and falls through to failure with a kind flag already set,
// so callers must go by the return value and not by the flags.
bool PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName,
                                                bool& isPublisherId, std::string& id) const {
    isApp = isPublisherName = isPublisherId = false;
    id.clear();
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }
    int index = -1;
    bool flag = false;
    if (ContainHeaderAndTrim(url, id, index, flag, appUrlIdHeader)) isApp = flag;
    if (id.empty() && ContainHeaderAndTrim(url, id, index, flag, publisherBrowerUrlNameHeader)) isPublisherName = flag;
    if (id.empty() && !publisherAppStoreUrlNameHeader.empty() &&
        ContainHeaderAndTrim(url, id, index, flag, publisherAppStoreUrlNameHeader))
        isPublisherName = flag;
    if (id.empty() && ContainHeaderAndTrim(url, id, index, flag, publisherUrlIdHeader)) isPublisherId = flag;
    if (!id.empty()) return true;
    PromotDebug::PrintMessage("Unknow Type Url:  " + engine::LogText::Outside(url) + " --> with : " + ToString());
    // The caller gets the whole link in place of an id, so a non-empty id alone does not prove
    // that the link was recognised.
    id = url;
    return false;
}

std::string PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url) const {
    bool isApp = false, isPublisherName = false, isPublisherId = false;
    std::string id;
    GetTargetId(url, isApp, isPublisherName, isPublisherId, id);
    return id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url) const {
    // The editor has no store app to hand the link to, so it asks for the web form.
    return CheckTargetUrl(url, engine::Application::isEditor());
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    bool isApp = false, isPublisherName = false, isPublisherId = false;
    std::string id;
    if (!GetTargetId(url, isApp, isPublisherName, isPublisherId, id)) return url;
    // The store app has no developer page by id, so that one always opens on the web.
    const bool web = requireBrowerUrl || (isPublisherId && platformType == PromotPlatformType::Android);
    const std::string& base = web ? browerUrlStart : appStoreUrlStart;
    std::string header;
    if (isApp) header = appUrlIdHeader;
    else if (isPublisherId) header = publisherUrlIdHeader;
    else if (isPublisherName) header = requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader;
    return base + header + id;
}

std::string PromotPlatForm::PromotUrlKeys::ToString() const {
    return engine::Format("[{0}, {1}, {2}, {3}, {4}]", PlatformName(platformType), appUrlIdHeader,
                          publisherUrlIdHeader, publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

// Without a row the link passes through unchanged and can still be opened, while GetTargetId
// answers an empty string in the same case.
std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platform) {
    const PromotUrlKeys* row = PromotUrlKeys::GetPromotUrlKeys(platform);
    return row ? row->CheckTargetUrl(url) : url;
}

std::string PromotPlatForm::GetTargetId(const std::string& url, PromotPlatformType platform) {
    const PromotUrlKeys* row = PromotUrlKeys::GetPromotUrlKeys(platform);
    return row ? row->GetTargetId(url) : std::string();
}

std::string PromotPlatForm::Open(const std::string& url, PromotPlatformType platform, bool& opened) {
    opened = false;
    // A link the host would refuse for its length is not taken apart or logged whole either.
    if (url.size() > engine::Application::kMaxUrlLength) {
        PromotDebug::LogError("Open refused a link of " + std::to_string(url.size()) + " characters:" +
                              engine::LogText::Outside(url, 64));
        return {};
    }
    const std::string target = CheckTargetUrl(url, platform);
    // Only an empty link gives an empty target, since an unrecognised one comes back as it was.
    if (target.empty()) return target;
    PromotDebug::Log(target);
    // Links come from the server and from content: the host opens only web and store links
    // and refuses the rest with an error line.
    opened = engine::Application::OpenURL(target);
    // The target is returned even when the host refused it, which is why success travels
    // separately in `opened`.
    return target;
}

bool PromotPlatForm::OpenMarketPage(const std::string& url) {
    bool opened = false;
    Open(url, GetTargetPromotPlatform(), opened);
    return opened;
}

std::string PromotPlatForm::OpenMarketPage(const std::string& url, PromotPlatformType platform) {
    bool opened = false;
    return Open(url, platform, opened);
}

bool PromotPlatForm::IsInstalled(const PromotResponseBodyGameInfo& game) {
    // Only the plain Android platform is asked. Android_TapTap also answers false here.
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    const std::string id = GetTargetId(game.url, PromotPlatformType::Android);
    if (id.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    try {
        auto activity = engine::AndroidBridge::Current().CurrentActivity();
        if (!activity) return false;
        // Android gives no launch intent for a package that is absent or has nothing to launch, so
        // both count as not installed.
        if (!activity->GetPackageManager().GetLaunchIntentForPackage(id)) return false;
        PromotDebug::PrintMessage(id + " has Installed");
        return true;
    } catch (const std::exception& e) {
        // A failed platform call counts as not installed, and inside the editor it leaves no log
        // line.
        if (!engine::Application::isEditor()) PromotDebug::Log(e.what());
    }
    return false;
}

PromotPlatformType PromotPlatForm::GetTargetPromotPlatform() {
    // A live manager's platform wins over detection, so links follow the store the manager was set
    // to.
    if (PromotSystemManagers* manager = PromotSystemManagers::_instance.get()) return manager->platform();
    return PromotSystemManagers::DetectPromotPlayformType();
}

}  // namespace game::PromotSystem
