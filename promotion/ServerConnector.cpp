/*
 * Signs promotion requests, posts them as JSON and hands the replies to typed callbacks. Each
 * request function builds a body record, serialises it and passes it to ConnectAPI, which hides
 * the reply type in two closures so that the single routine Connect can serve them all. Connect
 * signs the address, posts, waits, parses, and then delivers the reply or reports a failure. The
 * settings sit in a slot of the current engine, while the busy flag is a static shared by the
 * requests that ask for the check.
 */
#include "promotion/ServerConnector.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/app/Application.h"
#include "platform/core/Format.h"
#include "platform/core/LogText.h"
#include "platform/io/Clock.h"
#include "platform/io/Digest.h"
#include "platform/io/Utf.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "promotion/PromotDebug.h"
#include "promotion/wire/JsonCustom.h"
#include "promotion/wire/PromotEventBodyClientDevice.h"
#include "promotion/wire/PromotEventBodyDeviceAndPromotIds.h"
#include "promotion/wire/PromotRequestBodyGameKey.h"
#include "promotion/wire/PromotRequestBodyGameResourceList.h"
#include "promotion/wire/PromotRequestBodyResourceType.h"
#include "promotion/wire/PromotRequestBodyResourceTypeAndPage.h"

namespace game::PromotSystem {
namespace {

// The settings belong to the engine, so each test's fresh engine reads them anew.
class SettingsSlot final : public engine::EngineSystem {
public:
    // Empty until the first settings() or Configure call; being empty is what triggers the file
    // read.
    std::optional<PromotServerSettings> value;
};

SettingsSlot& Slot() { return engine::Engine::Current().AddSystem<SettingsSlot>(); }

}  // namespace

bool ServerConnector::_inActioning = false;

// The file is not read at all if Configure came first. The result refers into the engine's slot,
// so it must not be kept beyond that engine, and it shows the new values after a later Configure.
const PromotServerSettings& ServerConnector::settings() {
    SettingsSlot& slot = Slot();
    if (!slot.value) slot.value = PromotServerSettings::Load(engine::Application::dataPath() + "/settings/promotion.json");
    return *slot.value;
}

// A routine created but not yet started keeps the old address, because ConnectAPI reads it at
// creation, but it signs with the new appKey and appSecretId, because Connect reads those when it
// runs.
void ServerConnector::Configure(PromotServerSettings s) { Slot().value = std::move(s); }

std::string ServerConnector::address() { return settings().address(); }

std::string ServerConnector::GetTimeStamp() {
    const int64_t ms = engine::Clock::UtcNow().ToUnixMilliseconds();
    // Integer division drops the milliseconds: 1999 becomes "1".
    return std::to_string(ms / 1000);  // toward zero
}

// The parts are joined before sorting, so their append order has no effect on the digest, but each
// must be present exactly once. For example, the joined text "b a1" loses its space and is hashed
// as "1ab".
std::string ServerConnector::GetSign(std::string_view jsonData, std::string_view timeStamp) {
    const PromotServerSettings& s = settings();
    std::string input;
    input.reserve(jsonData.size() + timeStamp.size() + s.appSecretId.size() + s.appKey.size());
    input.append(jsonData).append(timeStamp).append(s.appSecretId).append(s.appKey);
    // Sorted as UTF-16 units because sorting UTF-8 bytes would tear multi-byte characters apart
    // and give another digest.
    std::u16string units = engine::Utf::Utf8ToUtf16(input);
    // Only U+0020 is dropped; tabs and line breaks stay in and are sorted with the rest.
    std::erase(units, u' ');
    std::sort(units.begin(), units.end());
    return GetSHA1(units);
}

std::string ServerConnector::GetSHA1(std::u16string_view sortedText) {
    // A surrogate the sort left without its partner is encoded as U+FFFD.
    const std::string hex = engine::Digest::Sha1Hex(engine::Utf::Utf16ToUtf8(sortedText));
    if (hex.empty()) PromotDebug::LogError("SHA1 Error:the digest could not be computed");
    return hex;
}

// The timestamp is read once for both the hash and the query; two readings could straddle a second
// and disagree. The url must come without a query, since the question mark is added here, and the
// returned body must be sent unchanged because the hash covers its characters.
std::string ServerConnector::SignConnectUrl(std::string& url, std::string_view jsonData) {
    const std::string timeStamp = GetTimeStamp();
    url += "?timestamp=" + timeStamp + "&sign=" + GetSign(jsonData, timeStamp) + "&appkey=" + settings().appKey;
    return std::string(jsonData);
}

// Calling an empty std::function throws, so this test lets callers leave out the failure callback.
void ServerConnector::InvokeAction(const FailCallback& fail, const std::string& text) {
    if (fail) fail(text);
}

// An ordinary function, not a coroutine: the full address is built at once, so path need not
// outlive the call. T has to derive from PromotResponseBodyMessage, the base through which Connect
// handles replies.
template <class T>
engine::Routine ServerConnector::ConnectAPI(std::string_view path, std::string body, SuccessCallback<T> success,
                                            FailCallback fail, bool checkActioning) {
    Parser parse = [](std::string_view text, bool& ok) -> std::shared_ptr<PromotResponseBodyMessage> {
        return JsonCustom::ToObject<T>(text, ok);
    };
    Deliver deliver = [success = std::move(success)](std::shared_ptr<PromotResponseBodyMessage> reply) {
        // The static cast holds because the parse closure above produced this object as a T; both
        // closures must keep using the same type.
        if (success) success(std::static_pointer_cast<T>(std::move(reply)));
    };
    return Connect(address() + std::string(path), std::move(body), std::move(parse), std::move(deliver),
                   std::move(fail), checkActioning);
}

// Parameters are taken by value so that they live in the coroutine frame across the wait;
// references could dangle by the time the reply comes. The steps before and after the wait have
// separate try blocks, and each logs its own exceptions.
engine::Routine ServerConnector::Connect(std::string url, std::string body, Parser parse, Deliver deliver,
                                         FailCallback fail, bool checkActioning) {
    // Copied before SignConnectUrl extends url; the log lines use this copy to keep the query out.
    const std::string originUrl = url;
    std::shared_ptr<engine::WebRequest> request;
    float startTime = 0.0f;
    try {
        if (checkActioning) {
            if (_inActioning) InvokeAction(fail, std::string(PromotDebug::WaitForLastOneRequest));
            _inActioning = true;
        }
        PromotDebug::Log("Start Connect:" + originUrl);
        const std::string bodyText = SignConnectUrl(url, body);
        startTime = engine::Time::realtimeSinceStartup();
        PromotDebug::Log("Start Connect Body:" + bodyText);
        request = engine::WebRequest::Post(url, bodyText, settings().webRequestOptions());
        url.clear();  // the signed form is not kept beyond the request
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + originUrl + ", Exception:" + e.what());
        // This path returns before the last line of the routine, so the flag has to be cleared
        // here as well.
        if (checkActioning) _inActioning = false;
        co_return;
    }

    co_await engine::WaitFor(request);

    try {
        // Read in place: a reply may be megabytes, and a copy of it would double that.
        const std::vector<uint8_t>& bytes = request->data();
        // The view borrows the buffer owned by request, which stays alive in this frame until the
        // routine ends.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (request->error().empty()) {
            PromotDebug::Log("url:" + originUrl + " -> Result Text:" + engine::LogText::Outside(text));
            bool success = false;
            std::shared_ptr<PromotResponseBodyMessage> reply = parse(text, success);
            // Cleared before the callbacks run, so a callback that asks inActioning() already sees
            // this request as finished.
            if (checkActioning) _inActioning = false;
            PromotDebug::Log(originUrl + " Use Time:" +
                             engine::FormatArg(engine::Time::realtimeSinceStartup() - startTime).ToText());
            // Parsing alone is not enough: a well-formed reply with another code also goes to
            // fail, with its text.
            if (reply && success && reply->code == "0000") {
                // The inner try keeps an error thrown by the success callback apart from
                // connection errors in the log; fail is not called for it.
                try {
                    reply->CheckAndFixNullError();
                    deliver(std::move(reply));
                } catch (const std::exception& e) {
                    PromotDebug::LogError("End Connect:" + originUrl + " success callback Error:" + e.what());
                }
            } else {
                InvokeAction(fail, " www.Text " + engine::LogText::Outside(text));
            }
        } else {
            if (checkActioning) _inActioning = false;
            InvokeAction(fail, "www.Error:" + request->error() + " www.Text " + engine::LogText::Outside(text));
        }
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + originUrl + ", Exception:" + e.what());
    }
    // When parse throws, the clear above it has not run, and this one releases the flag.
    if (checkActioning) _inActioning = false;
}

engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                       SuccessCallback<PromotResponseBodyPromotFlag> success,
                                                       FailCallback fail) {
    PromotRequestBodyGameKey body(std::move(bundle), platform);
    return ConnectAPI(getGamePromotFlagAPI, JsonCustom::ToJson(body), std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                       SuccessCallback<PromotResponseBodyOnPromotGames> success,
                                                       FailCallback fail,
                                                       const std::vector<PromotResourceType>& types) {
    // The record is turned into JSON before the routine is returned, so the caller's types vector
    // need not outlive this call.
    PromotRequestBodyResourceType body(std::move(bundle), platform, types);
    // Unguarded, so this list can load while a guarded request is under way.
    return ConnectAPI(getPromotGameListAPI, JsonCustom::ToJson(body), std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                         SuccessCallback<PromotResponseBodyUnPromotGames> success,
                                                         FailCallback fail,
                                                         const std::vector<PromotResourceType>& types) {
    PromotRequestBodyResourceTypeAndPage body(std::move(bundle), platform, page, types);
    return ConnectAPI(getUnPromotGameListAPI, JsonCustom::ToJson(body), std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestGamePromotResources(
    SuccessCallback<PromotResponseBodyAdditionPromotGames> success, FailCallback fail,
    const std::vector<PromotRequestBodyGameResource>& games) {
    PromotRequestBodyGameResourceList body(games);
    return ConnectAPI(getGameResourceListAPI, JsonCustom::ToJson(body), std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                    SuccessCallback<PromotResponseBodyMessage> success,
                                                    FailCallback fail, bool checkActioning) {
    PromotEventBodyClientDevice body(engine::Application::deviceUniqueIdentifier(), std::move(bundle), platform);
    return ConnectAPI(sendGameStartEventApi, JsonCustom::ToJson(body), std::move(success), std::move(fail),
                      checkActioning);
}

engine::Routine ServerConnector::SendClickEvenst(SuccessCallback<PromotResponseBodyMessage> success,
                                                 FailCallback fail, bool checkActioning,
                                                 const std::vector<PromotEventBodyPromotIDs>& ids) {
    return SendPromotEvent(sendResourceClickEventApi, std::move(success), std::move(fail), checkActioning, ids);
}

engine::Routine ServerConnector::SendDisplayedEvenst(SuccessCallback<PromotResponseBodyMessage> success,
                                                     FailCallback fail, bool checkActioning,
                                                     const std::vector<PromotEventBodyPromotIDs>& ids) {
    return SendPromotEvent(sendResourceDisplayedEventApi, std::move(success), std::move(fail), checkActioning, ids);
}

// Shared by clicks and impressions, which differ only in path. The ids travel in one body under
// one device id, so a batch costs a single request.
engine::Routine ServerConnector::SendPromotEvent(std::string_view path,
                                                 SuccessCallback<PromotResponseBodyMessage> success,
                                                 FailCallback fail, bool checkActioning,
                                                 const std::vector<PromotEventBodyPromotIDs>& ids) {
    PromotEventBodyDeviceAndPromotIds body(engine::Application::deviceUniqueIdentifier(), ids);
    return ConnectAPI(path, JsonCustom::ToJson(body), std::move(success), std::move(fail), checkActioning);
}

}  // namespace game::PromotSystem
