/*
 * Exercises the client half of the promotion protocol, most of it against a local server reached
 * over HTTPS. A test hands settings to the static connector, starts one of its request coroutines
 * on a component in a test world, and runs frames until the callbacks have recorded an outcome.
 * The checks then read that outcome, the world's log and the server's own list of requests. The
 * connector's settings, its in-progress flag, the clock and the debug switch are shared by the
 * whole process, so the order of tests must not matter: the fixture resets the flag, clock and
 * switch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/io/Clock.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotDebug.h"
#include "promotion/ServerConnector.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace game::PromotSystem {
namespace {

using engine::LogType;
using test_support::LocalPromotionServer;
using T = PromotResourceType;

// An empty component that owns the coroutines, so a test can start them and also stop them
// halfway.
struct Runner : engine::Behaviour {};

// What one request handed to its callbacks, in order.
template <class R>
struct Outcome {
    // Stays null until the success callback runs, which lets a test tell an answer from a failure.
    std::shared_ptr<R> reply;
    // Texts are collected rather than overwritten, because one request can report a warning here
    // and still be answered later.
    std::vector<std::string> failures;
    // Counts both callbacks together, so a wait on it ends whichever way the request goes.
    int calls = 0;
    // The returned callback holds `this`, so the Outcome has to stay where it is until the request
    // can no longer call back.
    ServerConnector::SuccessCallback<R> success() {
        return [this](std::shared_ptr<R> r) {
            reply = std::move(r);
            ++calls;
        };
    }
    ServerConnector::FailCallback fail() {
        return [this](const std::string& text) {
            failures.push_back(text);
            ++calls;
        };
    }
};

// Gives each test its own world and data folder, and puts the process-wide state back on both
// sides of the test.
class ServerConnectorTest : public ::testing::Test {
protected:
    ServerConnectorTest() {
        // A request stopped midway leaves this flag set. Carried into the next test, it would make
        // the first guarded request there report the busy warning.
        ServerConnector::_inActioning = false;
        PromotDebug::SetDebug(false);
        // Keeps files written under the persistent path inside this test's folder, apart from
        // those of other tests.
        engine::Application::SetPersistentDataPath(folder.path().string());
        runner = world.Create("PromotSystemManagers")->AddComponent<Runner>();
    }
    ~ServerConnectorTest() override {
        // Several tests fix the clock. Left fixed, it would put an old timestamp into later
        // requests, and the server refuses those as stale.
        engine::Clock::UseSystem();
        ServerConnector::_inActioning = false;
        PromotDebug::SetDebug(false);
    }

    // The server's own settings (its key and secret), reached on its port.
    void Use(const LocalPromotionServer& server, double timeoutSeconds = 10.0) {
        // A failed ASSERT returns from this helper only, not from the test that called it; it also
        // requires the helper to return void.
        ASSERT_TRUE(server.ok()) << server.error();
        // Starting from the server's file gives both ends the same key and secret. Only what
        // depends on the running server, and the time-out, is replaced below.
        PromotServerSettings s = PromotServerSettings::Load(LocalPromotionServer::SettingsPath());
        s.port = server.port();
        s.caBundle = server.caBundle();
        s.requestTimeoutSeconds = timeoutSeconds;
        ServerConnector::Configure(s);
    }
    // Returns false if `done` has not come true within `seconds`. The default of 15 is longer than
    // the 10-second request time-out in Use, so a request that times out still reports through its
    // callback before the wait gives up.
    bool RunUntil(const std::function<bool()>& done, double seconds = 15.0) {
        return test_support::RunFramesUntil(world, done, seconds);
    }
    // Starts the routine and waits for `calls` callbacks of either kind. Pass 2 for a request
    // expected to be warned first and answered afterwards.
    template <class R>
    bool Run(engine::Routine routine, Outcome<R>& outcome, int calls = 1) {
        runner->StartCoroutine(std::move(routine));
        // Uses >= so that a surplus callback ends the wait instead of running it to its limit;
        // tests that care compare the exact count themselves.
        return RunUntil([&] { return outcome.calls >= calls; });
    }
    // Sends the simplest guarded request and waits for its end. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value, so callers check the reply or the
    // failures themselves.
    Outcome<PromotResponseBodyPromotFlag> Flag(const std::string& bundle = "com.example.carpark") {
        Outcome<PromotResponseBodyPromotFlag> o;
        EXPECT_TRUE(Run(ServerConnector::RequestGamePromotFlag(bundle, PromotPlatformType::Android, o.success(),
                                                               o.fail()),
                        o));
        return o;
    }

    engine::testing::World world;
    engine::testing::TempFolder folder;
    Runner* runner = nullptr;
};

TEST_F(ServerConnectorTest, SignatureFollowsTheSortedText) {
    PromotServerSettings s;
    // A fixed secret makes the signature reproducible, and no server is needed.
    s.appSecretId = std::string(32, '0');
    ServerConnector::Configure(s);
    const std::string body = R"({"bundle":"com.example.game","platform":"0"})";
    const std::string sign = ServerConnector::GetSign(body, "1700000000");
    // The only check against a literal value. The others compare GetSign with itself and would
    // still pass if the algorithm changed on the client alone.
    EXPECT_EQ(sign, "05d45cc475fdf1f4e9671606903fc3b5c690d146");
    EXPECT_EQ(ServerConnector::GetSign(body, "1700000000"), sign);
    EXPECT_EQ(ServerConnector::GetSign(body, "0000000071"), sign);  // the same digits, reordered
    EXPECT_NE(ServerConnector::GetSign(body, "1700000001"), sign);
    // The space after the first colon is dropped before signing, so this text and `body` give the
    // same signature.
    EXPECT_EQ(ServerConnector::GetSign(R"({"bundle": "com.example.game", "platform":"0"})", "1700000000"), sign);
    // A character above U+FFFF sorts as its two surrogates; the text still signs.
    EXPECT_EQ(ServerConnector::GetSign("{\"n\":\"\xF0\x9F\x9A\x97\"}", "1").size(), 40u);
}

TEST_F(ServerConnectorTest, TimestampIsWholeUtcSecondsPast2038) {
    // The milliseconds are cut off, not rounded: 1700000000999 gives 1700000000, where rounding
    // would give 1700000001.
    engine::Clock::SetFixed(engine::DateTime::FromUnixMilliseconds(1700000000999), 120);
    EXPECT_EQ(ServerConnector::GetTimeStamp(), "1700000000");
    // 4102444800 is larger than 2147483647, the greatest signed 32-bit value, so the seconds must
    // be kept in a wider type.
    engine::Clock::SetFixed(engine::DateTime::FromUnixMilliseconds(4102444800000));  // 2100-01-01
    EXPECT_EQ(ServerConnector::GetTimeStamp(), "4102444800");
}

TEST_F(ServerConnectorTest, SignedUrlCarriesTheQueryAndTheBodyKeepsItsSpaces) {
    // Key and port are left at their defaults, which is why port 8090 and the default key turn up
    // in the expected address.
    PromotServerSettings s;
    s.appSecretId = std::string(32, '0');
    s.host = "promo.example.com";
    ServerConnector::Configure(s);
    // SignConnectUrl reads the clock itself, so the time must be fixed before the call for the
    // timestamp and signature to be predictable.
    engine::Clock::SetFixed(engine::DateTime::FromUnixMilliseconds(1700000000000));
    std::string url = ServerConnector::address() + "/game/promote/enable";
    const std::string body = R"({"bundle":"com.example game","platform":"0"})";
    // The call does two things: it appends the query to `url` in place and returns the body to
    // send. That body keeps its space, though the signature below is made from the text without
    // it.
    EXPECT_EQ(ServerConnector::SignConnectUrl(url, body), body);
    EXPECT_EQ(url, "https://promo.example.com:8090/game/promote/enable?timestamp=1700000000&sign=" +
                       ServerConnector::GetSign(R"({"bundle":"com.examplegame","platform":"0"})", "1700000000") +
                       "&appkey=7f570d2f7e191509b20771d8ec584ee7");
}

TEST_F(ServerConnectorTest, TheGameReadsItsSettingsFromContent) {
    // The test makes no Configure call; the values are expected to come from under this data path.
    engine::Application::SetDataPath(std::string(CARPARK_SOURCE_DIR) + "/content");
    const PromotServerSettings& s = ServerConnector::settings();
    EXPECT_EQ(ServerConnector::address(), "https://127.0.0.1:8090");
    EXPECT_EQ(s.appKey, "7f570d2f7e191509b20771d8ec584ee7");
    // The local server signs with the same key and secret.
    PromotServerSettings server = PromotServerSettings::Load(LocalPromotionServer::SettingsPath());
    // Both must match for the game to talk to the local server: an unknown key or a signature made
    // with another secret is answered with 401.
    EXPECT_EQ(s.appKey, server.appKey);
    EXPECT_EQ(s.appSecretId, server.appSecretId);
    EXPECT_EQ(s.requestTimeoutSeconds, 30.0);
    // The expected key is also the default one, so a rejected file could pass the checks above. A
    // rejected value logs an error, and the zero count rules that out.
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

TEST_F(ServerConnectorTest, BadSettingsFallBackWithoutShowingTheirValues) {
    // All five values are unacceptable, for example a host with a path in it and a port above
    // 65535. Each falls back by itself, so one bad value does not hide another.
    auto s = PromotServerSettings::FromJsonText(
        R"({"appKey":"NOT-A-KEY-0123456789abcdef012345","appSecretId":"secret-value","host":"evil.com/x?",
            "port":70000,"requestTimeoutSeconds":-1})");
    EXPECT_EQ(s.appKey, "7f570d2f7e191509b20771d8ec584ee7");
    EXPECT_EQ(s.appSecretId, "");
    EXPECT_EQ(s.address(), "https://127.0.0.1:8090");
    EXPECT_EQ(s.requestTimeoutSeconds, 30.0);
    // Five errors for five bad fields.
    EXPECT_EQ(world.log().Count(LogType::Error), 5u);
    // An error must not quote the value it rejects, or the log would carry the key or the secret.
    for (const auto& line : world.log().Messages(LogType::Error)) {
        EXPECT_EQ(line.find("NOT-A-KEY"), std::string::npos);
        EXPECT_EQ(line.find("secret-value"), std::string::npos);
    }
}

// Sends every kind of request to one server in a fixed order, then compares the server's record
// with what was meant to be sent. Adding or moving a request shifts the indices used at the end.
TEST_F(ServerConnectorTest, EveryOperationSucceedsAgainstTheServer) {
    LocalPromotionServer server;
    Use(server);

    auto flag = Flag("com.example my game");  // a space inside a value: signed without, sent with
    ASSERT_TRUE(flag.reply) << (flag.failures.empty() ? "" : flag.failures[0]);
    EXPECT_TRUE(flag.reply->enable_promote_other);
    EXPECT_EQ(flag.reply->game_url, "https://play.google.com/store/apps/details?id=com.example.carpark");

    Outcome<PromotResponseBodyOnPromotGames> promoted;
    ASSERT_TRUE(Run(ServerConnector::RequestPromotGameList("com.example.carpark", PromotPlatformType::Android,
                                                           promoted.success(), promoted.fail(), {T::Icon}),
                    promoted));
    ASSERT_TRUE(promoted.reply);
    ASSERT_EQ(promoted.reply->inner_games.size(), 2u);
    ASSERT_EQ(promoted.reply->ext_games.size(), 1u);
    // Only icons were asked for, so the game arrives with a single resource.
    EXPECT_EQ(promoted.reply->inner_games[0]->resources.size(), 1u);
    EXPECT_NE(promoted.reply->inner_games[0]->GetResource(T::Icon, true), nullptr);

    std::vector<size_t> pageSizes;
    // Pages count from 1. Five games at two a page give 2, 2 and 1, and page 4 lies past the end.
    // That is still a success with an empty list, so a caller paging through must stop on an empty
    // page, not wait for a failure.
    for (int page = 1; page <= 4; ++page) {
        Outcome<PromotResponseBodyUnPromotGames> o;
        ASSERT_TRUE(Run(ServerConnector::RequestUnPromotGameList("com.example.carpark", PromotPlatformType::Android,
                                                                 page, o.success(), o.fail(), {T::Icon}),
                        o));
        ASSERT_TRUE(o.reply);
        pageSizes.push_back(o.reply->games.size());
    }
    EXPECT_EQ(pageSizes, (std::vector<size_t>{2, 2, 1, 0}));

    Outcome<PromotResponseBodyAdditionPromotGames> resources;
    ASSERT_TRUE(Run(ServerConnector::RequestGamePromotResources(
                        resources.success(), resources.fail(),
                        {PromotRequestBodyGameResource("101", std::vector<T>{T::ShortVideo})}),
                    resources));
    ASSERT_TRUE(resources.reply);
    ASSERT_EQ(resources.reply->results.size(), 1u);
    auto video = resources.reply->results[0]->GetResource(T::ShortVideo, true);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetCacheFileName(), "4_117.mp4");
    EXPECT_EQ(video->md5.size(), 32u);

    Outcome<PromotResponseBodyMessage> start, click, shown;
    // One game with two of its resources; click and display events both send it as a single `info`
    // entry.
    const std::vector<PromotEventBodyPromotIDs> ids{PromotEventBodyPromotIDs("101", {"1010", "117"})};
    ASSERT_TRUE(Run(ServerConnector::SendGameStartEvent("com.example.carpark", PromotPlatformType::Android,
                                                        start.success(), start.fail(), false),
                    start));
    ASSERT_TRUE(Run(ServerConnector::SendClickEvenst(click.success(), click.fail(), false, ids), click));
    ASSERT_TRUE(Run(ServerConnector::SendDisplayedEvenst(shown.success(), shown.fail(), false, ids), shown));
    EXPECT_TRUE(start.reply && click.reply && shown.reply);

    const auto log = server.Requests();
    // One flag request, one game list, four pages, one resource request and three statistics make
    // ten, at indices 0, 1, 2 to 5, 6, and 7 to 9.
    ASSERT_EQ(log.size(), 10u);
    EXPECT_EQ(log[0]["path"], "/game/promote/enable");
    // Compared as raw text, which shows that the space reached the server and that the keys keep
    // their order.
    EXPECT_EQ(log[0]["body"], R"({"bundle":"com.example my game","platform":"0"})");
    // Read from the engine so that the expected bodies hold on whichever machine runs the test.
    const std::string device = engine::Application::deviceUniqueIdentifier();
    EXPECT_EQ(log[7]["path"], "/statistic/game/start");
    EXPECT_EQ(log[7]["body"], R"({"bundle":"com.example.carpark","platform":"0","device_id":")" + device + R"("})");
    EXPECT_EQ(log[8]["path"], "/statistic/resource/click");
    EXPECT_EQ(log[9]["path"], "/statistic/resource/show");
    EXPECT_EQ(log[9]["body"],
              R"({"device_id":")" + device + R"(","info":[{"game_id":"101","resource_ids":["1010","117"]}]})");
    // Also covers the requests in the middle, whose paths and bodies are not compared above.
    for (const auto& line : log) EXPECT_EQ(line["status"], 200) << line.dump();
    EXPECT_FALSE(ServerConnector::inActioning());
}

// Signing sorts UTF-16 units, so characters can be torn apart. Here D83D DE97 and D83C DF89 sort
// to D83C D83D DE97 DF89, whose first and last units have no partner. Client and server must turn
// such units into bytes the same way, or the signatures differ.
TEST_F(ServerConnectorTest, TextBeyondTheBasicPlaneSignsAlikeOnBothSides) {
    LocalPromotionServer server;
    Use(server);
    // Two characters above U+FFFF: the sort leaves one surrogate of each unpaired.
    auto o = Flag("com.example.\xF0\x9F\x9A\x97\xF0\x9F\x8E\x89 caf\xC3\xA9");
    EXPECT_TRUE(o.reply) << (o.failures.empty() ? "" : o.failures[0]);
}

TEST_F(ServerConnectorTest, EachServerFaultGivesItsFailureText) {
    // One way for the server to misbehave and what the client must report. An empty `errorLine`
    // means that the log is not checked for that case.
    struct Case {
        LocalPromotionServer::Options server;
        bool succeeds;
        std::string failure;  // the whole text, or its start when `prefixOnly`
        bool prefixOnly = false;
        std::string errorLine = {};
    };
    const std::vector<Case> cases{
        {{.fault = "bare"}, true, ""},
        {{.fault = "bare", .code = "0"}, false, R"( www.Text {"code":"0"})"},
        {{.fault = "bare", .code = "0000 "}, false, R"( www.Text {"code":"0000 "})"},
        {{.fault = "empty"}, false, " www.Text ", false, "JsonTo PromotSystem.PromotResponseBodyPromotFlag Error:"},
        {{.fault = "malformed"}, false, R"( www.Text {"code":"0000","msg":)", false,
         "JsonTo PromotSystem.PromotResponseBodyPromotFlag Error:{"},
        {{.fault = "code2001"}, false, R"( www.Text {"code":"2001","msg":"success")", true},
        {{.fault = "oversize", .oversizeBytes = 200000}, false, "www.Error:Reply larger than 100000 bytes www.Text "},
        {{.fault = "slow", .slowSeconds = 30}, false, "www.Error:Operation timed out", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server.fault + " " + c.server.code);
        // Otherwise an error line from an earlier case could satisfy this one.
        world.log().Clear();
        LocalPromotionServer server(c.server);
        // One second is far below the 30 the slow server waits, so that case ends by the client's
        // time-out.
        Use(server, /*timeoutSeconds=*/1.0);
        PromotServerSettings s = ServerConnector::settings();
        // Set after Use, which configures the connector from the file again. The oversize reply of
        // 200000 bytes is twice this limit.
        s.maxReplyBytes = 100000;
        ServerConnector::Configure(s);
        const auto start = std::chrono::steady_clock::now();
        auto o = Flag();
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.reply != nullptr, c.succeeds);
        if (!c.succeeds) {
            ASSERT_EQ(o.failures.size(), 1u);
            if (c.prefixOnly) {
                // rfind with position 0 looks only at the start of the text, so it tests for a
                // prefix.
                EXPECT_EQ(o.failures[0].rfind(c.failure, 0), 0u) << o.failures[0];
            } else {
                EXPECT_EQ(o.failures[0], c.failure);
            }
        }
        if (!c.errorLine.empty()) {
            EXPECT_TRUE(world.log().Contains(c.errorLine, LogType::Error));
        }
        EXPECT_FALSE(ServerConnector::inActioning());  // the time-out clears the flag too
        // Shows that the slow case was ended by the client and did not wait for the server's 30
        // seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(ServerConnectorTest, ResourceRecordsDescribeTheirFilesUnlessTheServerLies) {
    // `md5Matches` says whether the record's checksum fits the file served; the two strings are
    // what the fault adds to the game's name and to the icon's file name.
    struct Case {
        const char* fault;
        bool md5Matches;
        const char* nameSuffix;
        const char* fileNamePrefix;
    };
    for (Case c : {Case{"none", true, "", ""}, Case{"bad-md5", false, "", ""},
                   Case{"odd-names", true, " & Friends", "../../"}}) {
        SCOPED_TRACE(c.fault);
        LocalPromotionServer server({.fault = c.fault});
        Use(server);
        Outcome<PromotResponseBodyOnPromotGames> o;
        ASSERT_TRUE(Run(ServerConnector::RequestPromotGameList("com.example.carpark", PromotPlatformType::Android,
                                                               o.success(), o.fail(), {T::Icon, T::ShortVideo}),
                        o));
        ASSERT_TRUE(o.reply);
        const auto& game = *o.reply->inner_games[0];
        EXPECT_EQ(game.name, std::string("Harbour Truck Parking") + c.nameSuffix);  // "&amp;" repaired
        auto icon = game.GetResource(T::Icon, true);
        ASSERT_NE(icon, nullptr);
        // The name is handed on exactly as the server sent it, "../../" included, so it is not fit
        // to be used as a path.
        EXPECT_EQ(icon->name, std::string(c.fileNamePrefix) + "icon_101.png");
        // The file comes from the same local server, so the download needs the connector's options
        // to accept its certificate.
        auto file = engine::WebRequest::Get(icon->url, ServerConnector::settings().webRequestOptions());
        ASSERT_TRUE(RunUntil([&] { return file->isDone(); }));
        ASSERT_EQ(file->error(), "");
        // Compares the match with the expected answer, so the bad-md5 case passes only if the
        // checksums really differ.
        EXPECT_EQ(engine::Digest::Md5Hex(file->data()) == icon->md5, c.md5Matches);
        // The record holds its size as text, hence the conversion.
        EXPECT_EQ(std::to_string(file->data().size()), icon->size);
    }
}

TEST_F(ServerConnectorTest, AGuardedRequestDuringAnotherIsWarnedThenAnswered) {
    LocalPromotionServer server;
    Use(server);
    Outcome<PromotResponseBodyUnPromotGames> page;
    Outcome<PromotResponseBodyPromotFlag> flag;
    runner->StartCoroutine(ServerConnector::RequestUnPromotGameList("com.example.carpark", PromotPlatformType::Android,
                                                                    1, page.success(), page.fail(), {T::Icon}));
    // No frame has run since the start: a coroutine runs up to its first wait inside
    // StartCoroutine, so the flag is already set.
    EXPECT_TRUE(ServerConnector::inActioning());
    runner->StartCoroutine(
        ServerConnector::RequestGamePromotFlag("com.example.carpark", PromotPlatformType::Android, flag.success(),
                                               flag.fail()));
    // The warning arrives through the failure callback at once, while the request itself goes on.
    // A failure call is therefore not always the last word on a request.
    ASSERT_EQ(flag.failures, std::vector<std::string>{std::string(PromotDebug::WaitForLastOneRequest)});
    // Two calls for the second request: the warning and then its answer.
    ASSERT_TRUE(RunUntil([&] { return page.calls == 1 && flag.calls == 2; }));
    EXPECT_TRUE(page.reply);
    EXPECT_TRUE(flag.reply);  // sent all the same
    EXPECT_FALSE(ServerConnector::inActioning());
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ServerConnectorTest, StatisticsLeaveTheFlagAlone) {
    LocalPromotionServer server;
    Use(server);
    // Tries both values, since a request that set or cleared the flag would go unnoticed with one
    // of them. With the flag set, it also shows that statistics are not given the busy warning.
    for (bool flagged : {true, false}) {
        ServerConnector::_inActioning = flagged;
        Outcome<PromotResponseBodyMessage> o;
        runner->StartCoroutine(ServerConnector::SendGameStartEvent("com.example.carpark", PromotPlatformType::Android,
                                                                   o.success(), o.fail(), false));
        // Checked while the request is still under way, which is why the test starts it directly
        // instead of through Run.
        EXPECT_EQ(ServerConnector::inActioning(), flagged);
        ASSERT_TRUE(RunUntil([&] { return o.calls == 1; }));
        EXPECT_TRUE(o.reply);
        EXPECT_TRUE(o.failures.empty());
        EXPECT_EQ(ServerConnector::inActioning(), flagged);
    }
}

TEST_F(ServerConnectorTest, TheServerRefusesWhatWasNotSignedAsSent) {
    LocalPromotionServer server;
    Use(server);
    // A body changed after signing.
    std::string url = ServerConnector::address() + std::string(ServerConnector::getGamePromotFlagAPI);
    // Only the change to `url` matters here; the returned body is dropped and a different one is
    // posted below.
    ServerConnector::SignConnectUrl(url, R"({"bundle":"com.example.carpark","platform":"0"})");
    auto tampered = engine::WebRequest::Post(url, R"({"bundle":"com.example.other","platform":"0"})",
                                             ServerConnector::settings().webRequestOptions());
    ASSERT_TRUE(RunUntil([&] { return tampered->isDone(); }));
    // An HTTP error status fills error(), yet the reply's body can still be read through text().
    EXPECT_EQ(tampered->error(), "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(tampered->text(), R"({"code":"1001","msg":"Bad Sign"})");

    // A signature made at another time.
    engine::Clock::SetFixed(engine::DateTime::FromUnixMilliseconds(1700000000000));
    // Only the client's timestamp is moved back. The signature fits it, so the refusal is about
    // the time alone.
    auto stale = Flag();
    ASSERT_EQ(stale.failures.size(), 1u);
    EXPECT_EQ(stale.failures[0],
              R"(www.Error:HTTP/1.1 401 Unauthorized www.Text {"code":"1002","msg":"Stale Timestamp"})");
    // Put back before the next request, so that its refusal cannot be due to the timestamp.
    engine::Clock::UseSystem();

    // Another app's key.
    PromotServerSettings s = ServerConnector::settings();
    // Has the shape of a key, 32 hex digits, but is not one the server knows.
    s.appKey = std::string(32, 'a');
    ServerConnector::Configure(s);
    auto foreign = Flag();
    ASSERT_EQ(foreign.failures.size(), 1u);
    EXPECT_NE(foreign.failures[0].find("Unknown App Key"), std::string::npos);
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, AStoppedRequestCallsNothingAndLeavesTheFlag) {
    // The long delay guarantees that the request is still under way when it is stopped.
    LocalPromotionServer server({.fault = "slow", .slowSeconds = 30});
    Use(server);
    Outcome<PromotResponseBodyPromotFlag> stopped;
    runner->StartCoroutine(ServerConnector::RequestGamePromotFlag("com.example.carpark", PromotPlatformType::Android,
                                                                  stopped.success(), stopped.fail()));
    // A few frames let the transfer start, so that there is something to cancel.
    world.Step(3);
    EXPECT_EQ(engine::WebRequestSystem::Current().activeCount(), 1u);
    runner->StopAllCoroutines();
    world.Step(2);
    EXPECT_EQ(engine::WebRequestSystem::Current().activeCount(), 0u);  // the transfer is gone
    EXPECT_EQ(stopped.calls, 0);
    // A request clears the flag when it finishes, and a stopped coroutine never gets there.
    // Whoever stops one has to expect the flag to stay set.
    EXPECT_TRUE(ServerConnector::inActioning());

    // The next guarded request is warned, and the flag stays until one finishes.
    Outcome<PromotResponseBodyPromotFlag> next;
    runner->StartCoroutine(ServerConnector::RequestGamePromotFlag("com.example.carpark", PromotPlatformType::Android,
                                                                  next.success(), next.fail()));
    // No frame is run after this, because the callbacks point at `next`, which ends with the test.
    EXPECT_EQ(next.failures, std::vector<std::string>{std::string(PromotDebug::WaitForLastOneRequest)});
}

TEST_F(ServerConnectorTest, CallbackErrorsAreLoggedNotPassedOn) {
    LocalPromotionServer server;
    Use(server);
    int failures = 0;
    bool done = false;
    runner->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "com.example.carpark", PromotPlatformType::Android,
        [&](std::shared_ptr<PromotResponseBodyPromotFlag>) {
            // Set before the throw; otherwise the wait below would run to its limit.
            done = true;
            throw std::runtime_error("boom");
        },
        [&](const std::string&) { ++failures; }));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    world.Step(1);
    // An exception from the success callback does not turn the answer into a failure.
    EXPECT_EQ(failures, 0);
    // The logged address ends at the path, without the signed query.
    EXPECT_TRUE(world.log().Contains("End Connect:" + ServerConnector::address() +
                                         "/game/promote/enable success callback Error:boom",
                                     LogType::Error));
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, DebugLinesNeverShowTheKeyOrTheSignature) {
    // A refused code makes the request go through the failure path as well, so its messages are
    // scanned too.
    LocalPromotionServer server({.fault = "bare", .code = "0"});
    Use(server);
    PromotDebug::SetDebug(true);
    auto o = Flag();
    ASSERT_EQ(o.failures.size(), 1u);
    const std::string origin = ServerConnector::address() + "/game/promote/enable";
    // The text after the path follows it directly, so the query with key and signature cannot
    // stand in between.
    EXPECT_TRUE(world.log().Contains("Start Connect:" + origin + " -> Time:", LogType::Log));
    EXPECT_TRUE(world.log().Contains(R"(Start Connect Body:{"bundle":"com.example.carpark","platform":"0"})"));
    EXPECT_TRUE(world.log().Contains("url:" + origin + R"( -> Result Text:{"code":"0"})"));
    EXPECT_TRUE(world.log().Contains(origin + " Use Time:"));
    const PromotServerSettings& s = ServerConnector::settings();
    // Scans the entries of every log type. The signature changes with the time, so it is looked
    // for by its parameter name and not by its value.
    for (const auto& e : world.log().Entries()) {
        EXPECT_EQ(e.message.find(s.appKey), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(s.appSecretId), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("sign="), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace game::PromotSystem
