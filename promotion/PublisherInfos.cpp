#include "promotion/PublisherInfos.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "promotion/PromotPlatForm.h"

namespace game {

void PublisherInfos::GoToPublisherPage() {
    std::string url = publisherMarkDetailUrl;
    if (url.empty()) {
        url = AndroidPublisherID.empty() ? "market://search?q=pub:" + AndroidPublisherName
                                         : "https://play.google.com/store/apps/dev?id=" + AndroidPublisherID;
    }
    engine::Debug::Log("Publisher Page:" + url);
    PromotSystem::PromotPlatForm::OpenMarketPage(url);
}

// The social pages open as they are written; the host refuses any link that is not a web or
// store link.
void PublisherInfos::OpenFacebookWebsite() {
    if (!facebookWebsiteLink.empty()) engine::Application::OpenURL(facebookWebsiteLink);
}

void PublisherInfos::OpenTwitterWebsite() {
    if (!twitterWebsiteLink.empty()) engine::Application::OpenURL(twitterWebsiteLink);
}

}  // namespace game
