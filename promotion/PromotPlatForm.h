#pragma once

#include <optional>
#include <string>
#include <vector>

#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotResponseBodyGameInfo.h"

namespace game::PromotSystem {

// Store links of promoted games, of this game and of the publisher: which store page a link
// names, the form the current store and environment open (the store app on a device, the web
// store inside the editor), opening it, and whether a promoted game is installed already.
class PromotPlatForm {
public:
    // How the links of one store name their apps and publishers.
    class PromotUrlKeys {
    public:
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        // The row of that store, or none (with a line) for a store without one.
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platform);

        // The id or name the link carries; the whole link when no header of this store is in it.
        std::string GetTargetId(const std::string& url) const;
        // True when a header of this store was found with an id after it.
        bool GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                         std::string& id) const;
        // The link in the store's own form (or the web form); unchanged when it is not recognised.
        std::string CheckTargetUrl(const std::string& url) const;
        std::string CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const;

        // Case-insensitive search of the last occurrence of `header`; on a match `id` is the
        // rest of the link in its own case and `index` where the header starts.
        static bool ContainHeaderAndTrim(const std::string& url, std::string& id, int& index, bool& flag,
                                         const std::string& header);

        std::string ToString() const;
    };

    static const std::vector<PromotUrlKeys>& urlKeys();
    static void CheckPlatformUrlKeys();

    // Opens the link rewritten for the manager's platform; true when a link was opened.
    static bool OpenMarketPage(const std::string& url);
    // Rewrites and opens the link; returns the rewritten link (empty: nothing to open).
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platform);
    static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platform);
    static std::string GetTargetId(const std::string& url, PromotPlatformType platform);
    static bool IsInstalled(const PromotResponseBodyGameInfo& game);
    static PromotPlatformType GetTargetPromotPlatform();

    static const char* PlatformName(PromotPlatformType platform);

private:
    // The rewritten link and whether the host opened it.
    static std::string Open(const std::string& url, PromotPlatformType platform, bool& opened);
};

}  // namespace game::PromotSystem
