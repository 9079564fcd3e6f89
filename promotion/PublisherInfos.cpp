#include "promotion/PublisherInfos.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"

namespace game {
namespace {

// The store opens every link the same way until the links are rewritten per platform; the
// application refuses any scheme it does not trust.
void Open(const std::string& url) {
    if (!url.empty()) engine::Application::OpenURL(url);
}

}  // namespace

void PublisherInfos::GoToPublisherPage() {
    std::string url = publisherMarkDetailUrl;
    if (url.empty()) {
        url = AndroidPublisherID.empty() ? "market://search?q=pub:" + AndroidPublisherName
                                         : "https://play.google.com/store/apps/dev?id=" + AndroidPublisherID;
    }
    engine::Debug::Log("Publisher Page:" + url);
    Open(url);
}

void PublisherInfos::OpenFacebookWebsite() { Open(facebookWebsiteLink); }

void PublisherInfos::OpenTwitterWebsite() { Open(twitterWebsiteLink); }

}  // namespace game
