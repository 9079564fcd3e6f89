/*
 * Holds a publisher's links as text fields; the store page falls back from its direct address to
 * the Android id, then to a search by Android name.
 */
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// The publisher's store page and social pages.
class PublisherInfos : public engine::Behaviour {
public:
    std::string publisherSupportEmail;
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};

}  // namespace game
