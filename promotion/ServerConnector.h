#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "promotion/PromotServerSettings.h"
#include "promotion/wire/PromotEventBodyPromotIDs.h"
#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotRequestBodyGameResource.h"
#include "promotion/wire/PromotResourceType.h"
#include "promotion/wire/PromotResponseBodyAdditionPromotGames.h"
#include "promotion/wire/PromotResponseBodyMessage.h"
#include "promotion/wire/PromotResponseBodyOnPromotGames.h"
#include "promotion/wire/PromotResponseBodyPromotFlag.h"
#include "promotion/wire/PromotResponseBodyUnPromotGames.h"

namespace game::PromotSystem {

// The signed client of the promotion server. Each operation returns a routine that does
// nothing until the caller starts it on its own object; stopping that object's routines
// abandons the request (the transfer is cancelled and no callback runs).
//
// A request posts the compact JSON of its body record to address + path + "?timestamp=..&
// sign=..&appkey=..", and calls exactly one of its callbacks: success with the parsed reply
// when the reply's code is "0000", failure with a text otherwise. The signed query never
// reaches a log.
class ServerConnector {
public:
    template <class T>
    using SuccessCallback = std::function<void(std::shared_ptr<T>)>;
    using FailCallback = std::function<void(const std::string&)>;

    static constexpr std::string_view addressHeader = "https";
    static constexpr std::string_view getGamePromotFlagAPI = "/game/promote/enable";
    static constexpr std::string_view getPromotGameListAPI = "/game/promote/active/list";
    static constexpr std::string_view getUnPromotGameListAPI = "/game/promote/inactive/list";
    static constexpr std::string_view getGameResourceListAPI = "/game/resource/list";
    static constexpr std::string_view sendGameStartEventApi = "/statistic/game/start";
    static constexpr std::string_view sendResourceClickEventApi = "/statistic/resource/click";
    static constexpr std::string_view sendResourceDisplayedEventApi = "/statistic/resource/show";

    // Set while a guarded request (flag, unpromoted page) is under way; the first guarded
    // request to finish clears it. A guarded request stopped by its runner leaves it set.
    static bool _inActioning;
    static bool inActioning() { return _inActioning; }

    static engine::Routine RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                 SuccessCallback<PromotResponseBodyPromotFlag> success,
                                                 FailCallback fail);
    static engine::Routine RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                 SuccessCallback<PromotResponseBodyOnPromotGames> success,
                                                 FailCallback fail, const std::vector<PromotResourceType>& types);
    static engine::Routine RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                   SuccessCallback<PromotResponseBodyUnPromotGames> success,
                                                   FailCallback fail, const std::vector<PromotResourceType>& types);
    static engine::Routine RequestGamePromotResources(SuccessCallback<PromotResponseBodyAdditionPromotGames> success,
                                                      FailCallback fail,
                                                      const std::vector<PromotRequestBodyGameResource>& games);
    static engine::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                              SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail,
                                              bool checkActioning);
    static engine::Routine SendClickEvenst(SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail,
                                           bool checkActioning, const std::vector<PromotEventBodyPromotIDs>& ids);
    static engine::Routine SendDisplayedEvenst(SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail,
                                               bool checkActioning, const std::vector<PromotEventBodyPromotIDs>& ids);

    // The settings in use: content/settings/promotion.json, read on first use by each
    // engine, unless Configure gave others.
    static const PromotServerSettings& settings();
    static void Configure(PromotServerSettings settings);
    // "https://host:port".
    static std::string address();

    // Seconds since 1970-01-01 UTC, whole, as decimal text (64-bit, so it never wraps).
    static std::string GetTimeStamp();
    // SHA-1 (40 lower-case hex digits) of body + timestamp + signing constant, spaces removed
    // and characters sorted by UTF-16 code unit; empty text when hashing fails.
    static std::string GetSign(std::string_view jsonData, std::string_view timeStamp);
    static std::string GetSHA1(std::u16string_view sortedText);
    // Appends the signed query to `url` and returns the body text to send.
    static std::string SignConnectUrl(std::string& url, std::string_view jsonData);

private:
    using Parser = std::function<std::shared_ptr<PromotResponseBodyMessage>(std::string_view text, bool& success)>;
    using Deliver = std::function<void(std::shared_ptr<PromotResponseBodyMessage>)>;

    template <class T>
    static engine::Routine ConnectAPI(std::string_view path, std::string body, SuccessCallback<T> success,
                                      FailCallback fail, bool checkActioning);
    static engine::Routine Connect(std::string url, std::string body, Parser parse, Deliver deliver,
                                   FailCallback fail, bool checkActioning);
    static engine::Routine SendPromotEvent(std::string_view path, SuccessCallback<PromotResponseBodyMessage> success,
                                           FailCallback fail, bool checkActioning,
                                           const std::vector<PromotEventBodyPromotIDs>& ids);
    static void InvokeAction(const FailCallback& fail, const std::string& text);
};

}  // namespace game::PromotSystem
