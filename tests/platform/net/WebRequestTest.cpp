/*
 * Runs WebRequest against a local HTTPS server that can be told to misbehave, and against files on
 * disk. A request advances while the world steps its frames, so a test starts one, pumps frames
 * through Finish or Step, and only then reads the error, the status and the data. Failures are
 * reported through the error text of a finished request. WebRequestSystem counts the running
 * transfers, which shows whether finished, dropped and aborted requests are let go.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace engine {
namespace {

using test_support::LocalPromotionServer;
using test_support::RunFramesUntil;

// Points at the source copy of a served file, so that a download can be compared with it by
// digest.
std::string FixtureFile(const std::string& name) {
    return std::string(CARPARK_SOURCE_DIR) + "/server/fixtures/files/" + name;
}

class WebRequests : public ::testing::Test {
protected:
    // Waits for the request; false when it did not finish within the bound.
    bool Finish(const std::shared_ptr<WebRequest>& r, double seconds = 15.0) {
        // Polls isDone between frames. The bound is what ends a test whose request hangs, so
        // callers assert on the result before they read the reply.
        return RunFramesUntil(world, [&] { return r->isDone(); }, seconds);
    }
    // Each server brings its own CA bundle, and a request must use the one of the server it talks
    // to. Without it the certificate is refused, as AnUntrustedCertificateIsRefused shows.
    WebRequestOptions Trusting(const LocalPromotionServer& server) {
        WebRequestOptions o;
        o.caBundlePath = server.caBundle();
        return o;
    }

    // GoogleTest builds a new fixture for every test, so each starts with a world of its own.
    testing::World world;
};

TEST_F(WebRequests, GetsTheBytesOfAFileOverVerifiedTls) {
    LocalPromotionServer server;
    ASSERT_TRUE(server.ok()) << server.error();
    auto r = WebRequest::Get(server.address() + "/files/icon_101.png", Trusting(server));
    EXPECT_FALSE(r->isDone());  // never done before a frame ran
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(Digest::Md5Hex(r->data()), Digest::Md5HexOfFile(FixtureFile("icon_101.png")));
    // The test still holds the request here: a finished transfer stops counting as active even
    // while its object lives on.
    EXPECT_EQ(WebRequestSystem::Current().activeCount(), 0u);
}

TEST_F(WebRequests, AnUntrustedCertificateIsRefused) {
    LocalPromotionServer server;
    ASSERT_TRUE(server.ok()) << server.error();
    auto r = WebRequest::Get(server.address() + "/files/icon_101.png");  // the system's store only
    ASSERT_TRUE(Finish(r));
    // Only the word is matched, so the rest of the message may vary.
    EXPECT_NE(r->error().find("certificate"), std::string::npos) << r->error();
    EXPECT_TRUE(r->data().empty());
}

TEST_F(WebRequests, ErrorStatusesFailAndKeepTheirBody) {
    struct Case {
        const char* fault;
        bool expiresInBody;
    };
    // Both faults give the same 403 and the same error text. Only the body tells an expired
    // address from a forbidden one, which is why a failed request has to keep it.
    for (Case c : {Case{"expired", true}, Case{"forbidden", false}}) {
        SCOPED_TRACE(c.fault);
        LocalPromotionServer server({.fault = c.fault});
        ASSERT_TRUE(server.ok()) << server.error();
        auto r = WebRequest::Get(server.address() + "/files/icon_101.png", Trusting(server));
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->error(), "HTTP/1.1 403 Forbidden");
        EXPECT_EQ(r->responseCode(), 403);
        EXPECT_EQ(r->text().find("<Expires>") != std::string::npos, c.expiresInBody) << r->text();
    }
}

// A download may follow an https redirect on its own host; nothing else follows one.
TEST_F(WebRequests, RedirectsAreFollowedOnlyToHttpsOnTheSameHost) {
    using R = WebRequestOptions::Redirects;
    struct Case {
        const char* fault;
        R redirects;
        const char* error;  // empty: followed
    };
    // A "*" accepts any error text, as long as there is one. The first two rows meet the same
    // server fault and differ only in the option, so the option alone decides whether the redirect
    // is followed.
    const Case cases[] = {
        {"redirect", R::SameHostHttps, ""},
        {"redirect", R::None, "Redirect not followed: HTTP/1.1 302 Found"},
        {"redirect-http", R::SameHostHttps, "*"},
        {"redirect-host", R::SameHostHttps, "Redirect to another host refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + (c.redirects == R::None ? " none" : " same host"));
        LocalPromotionServer server({.fault = c.fault});
        ASSERT_TRUE(server.ok()) << server.error();
        WebRequestOptions o = Trusting(server);
        o.redirects = c.redirects;
        auto r = WebRequest::Get(server.address() + "/files/icon_102.png", o);
        ASSERT_TRUE(Finish(r));
        if (std::string(c.error).empty()) {
            EXPECT_EQ(r->error(), "");
            EXPECT_EQ(Digest::Md5Hex(r->data()), Digest::Md5HexOfFile(FixtureFile("icon_102.png")));
        } else {
            if (std::string(c.error) != "*") {
                EXPECT_EQ(r->error(), c.error);
            }
            EXPECT_NE(r->error(), "");
            // An error alone is not enough: the bytes behind the refused redirect must not have
            // been delivered either.
            EXPECT_FALSE(Digest::Md5Hex(r->data()) == Digest::Md5HexOfFile(FixtureFile("icon_102.png")));
        }
    }
}

// A post redirected elsewhere is not sent again: the other host never sees the body.
TEST_F(WebRequests, APostIsNeverSentOnByARedirect) {
    // Status 307 asks a client to repeat the same method and body at the new address, so a client
    // that obeyed it would pass the post on. The log must therefore hold exactly one request,
    // addressed to the first host.
    LocalPromotionServer server({.fault = "redirect-host"});
    ASSERT_TRUE(server.ok()) << server.error();
    auto r = WebRequest::Post(server.address() + "/statistic/game/start", "{\"device_id\":\"d\"}", Trusting(server));
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->error(), "Redirect not followed: HTTP/1.1 307 Temporary Redirect");
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["host"], "127.0.0.1");
}

TEST_F(WebRequests, AReplyBeyondTheCapFails) {
    // The reply of 300000 bytes is three times the cap of the first request. The second request
    // keeps the default cap, which has to let the same reply through whole.
    LocalPromotionServer server({.fault = "oversize", .oversizeBytes = 300000});
    ASSERT_TRUE(server.ok()) << server.error();
    WebRequestOptions capped = Trusting(server);
    capped.maxReplyBytes = 100000;
    auto r = WebRequest::Get(server.address() + "/files/icon_101.png", capped);
    auto roomy = WebRequest::Get(server.address() + "/files/icon_101.png", Trusting(server));
    // Both requests live in one world, so the frames stepped for the first also move the second
    // along.
    ASSERT_TRUE(Finish(r) && Finish(roomy));
    EXPECT_EQ(r->error(), "Reply larger than 100000 bytes");
    // A reply that breaks the cap leaves nothing behind, not even its first 100000 bytes.
    EXPECT_TRUE(r->data().empty());
    EXPECT_EQ(roomy->error(), "");
    EXPECT_EQ(roomy->data().size(), 300000u);
}

TEST_F(WebRequests, AServerThatNeverAnswersEndsByTheTimeOut) {
    // The limits are spread wide so that a slow machine does not fail the test: the request gives
    // up after 0.5 s, has to be over within 5 s, and the server would hold its answer for 30 s.
    LocalPromotionServer server({.fault = "slow", .slowSeconds = 30});
    ASSERT_TRUE(server.ok()) << server.error();
    WebRequestOptions o = Trusting(server);
    o.timeoutSeconds = 0.5;
    const auto start = std::chrono::steady_clock::now();
    auto r = WebRequest::Get(server.address() + "/files/icon_101.png", o);
    ASSERT_TRUE(Finish(r, 10.0));
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(WebRequests, PostSendsTheBodyExactly) {
    LocalPromotionServer server;
    ASSERT_TRUE(server.ok()) << server.error();
    // The two bytes of the accented letter, the ampersand and the space would change if the body
    // were re-encoded or escaped on its way, and the comparison with the log would then fail.
    const std::string body = "{\"name\":\"Caf\xC3\xA9 & Co\", \"n\":\"1\"}";
    // Unsigned, so the server refuses it, but only after receiving it whole.
    auto r = WebRequest::Post(server.address() + "/statistic/game/start", body, Trusting(server));
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->error(), "HTTP/1.1 401 Unauthorized");
    EXPECT_NE(r->text().find("\"code\""), std::string::npos);
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["body"], body);
}

// Adds nothing to Behaviour. It exists to own a coroutine that ends with its object.
struct Waiter : Behaviour {};

// Covers two ways to lose a request: releasing the last pointer the test holds, and destroying the
// object whose coroutine is waiting for it.
TEST_F(WebRequests, DroppingARequestCancelsItsTransfer) {
    LocalPromotionServer server({.fault = "slow", .slowSeconds = 30});
    ASSERT_TRUE(server.ok()) << server.error();
    auto dropped = WebRequest::Get(server.address() + "/files/icon_101.png", Trusting(server));
    Waiter* owner = world.Create("owner")->AddComponent<Waiter>();
    bool resumed = false;
    // The request is passed by value, so the coroutine keeps it alive while it waits and the test
    // holds no pointer of its own. The flag is a pointer to a local that outlives the coroutine.
    auto wait = [](std::shared_ptr<WebRequest> r, bool* flag) -> Routine {
        co_await WaitFor(r);
        *flag = true;
    };
    owner->StartCoroutine(wait(WebRequest::Get(server.address() + "/files/icon_102.png", Trusting(server)), &resumed));
    world.Step(3);
    // Both transfers must be running first, otherwise the zero further down would prove nothing.
    EXPECT_EQ(WebRequestSystem::Current().activeCount(), 2u);
    dropped.reset();
    Object::Destroy(owner->gameObject());
    world.Step(2);
    EXPECT_EQ(WebRequestSystem::Current().activeCount(), 0u);
    // Cancelling must not wake the coroutine as if the request had finished.
    EXPECT_FALSE(resumed);
}

TEST_F(WebRequests, DownloadsIntoAFileOnlyOnSuccess) {
    LocalPromotionServer server;
    LocalPromotionServer forbidden({.fault = "forbidden"});
    ASSERT_TRUE(server.ok() && forbidden.ok());
    testing::TempFolder folder;
    auto good = WebRequest::GetToFile(server.address() + "/files/clip.final.mp4", folder / "clip.mp4", Trusting(server));
    // The refused download uses the bundle of its own server, so that it fails by its 403 and not
    // by its certificate.
    auto bad = WebRequest::GetToFile(forbidden.address() + "/files/clip.final.mp4", folder / "bad.mp4",
                                     Trusting(forbidden));
    ASSERT_TRUE(Finish(good) && Finish(bad));
    EXPECT_EQ(good->error(), "");
    EXPECT_EQ(Digest::Md5HexOfFile(folder / "clip.mp4"), Digest::Md5HexOfFile(FixtureFile("clip.final.mp4")));
    EXPECT_NE(bad->error(), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.mp4"));
    // Neither outcome may leave a partial file beside the target, and the failed one must not
    // create the target at all.
    EXPECT_FALSE(std::filesystem::exists(folder / "clip.mp4.part"));
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.mp4.part"));
}

TEST_F(WebRequests, FileUrlsAreReadOnlyInsideTheirFolder) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "cache");
    ASSERT_TRUE(File::WriteAllText(folder / "cache/0_9.png", "picture"));
    // This file really exists, so the refusals below come from the folder rule and not from a
    // missing file.
    ASSERT_TRUE(File::WriteAllText(folder / "secret.txt", "not for the cache"));
    WebRequestOptions o;
    o.fileRoot = folder / "cache";
    struct Case {
        std::string url;
        std::string error;
    };
    const std::string root = "file://" + folder.path().string();
    // The folder rule has to work on the decoded path: %5F is an underscore and reaches the
    // picture, while %2E%2E is ".." and must be refused like the plain form. An empty host and
    // "localhost" both mean this machine; another host is unsupported.
    for (const Case& c : {Case{root + "/cache/0_9.png", ""},
                          Case{"file://localhost" + folder.path().string() + "/cache/0%5F9.png", ""},
                          Case{root + "/cache/../secret.txt", "File URL outside the allowed folder"},
                          Case{root + "/cache/%2E%2E/secret.txt", "File URL outside the allowed folder"},
                          Case{root + "/cache/missing.png", "File not found"},
                          Case{"file://elsewhere/etc/hostname", "Unsupported file URL"}}) {
        SCOPED_TRACE(c.url);
        auto r = WebRequest::Get(c.url, o);
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->error(), c.error);
        if (c.error.empty()) {
            EXPECT_EQ(r->text(), "picture");
        }
    }
    // Without a fileRoot no folder is allowed, so even the picture that was just read is refused.
    auto noRoot = WebRequest::Get(root + "/cache/0_9.png");
    ASSERT_TRUE(Finish(noRoot));
    EXPECT_EQ(noRoot->error(), "File URL outside the allowed folder");
}

TEST_F(WebRequests, OtherSchemesAndDeadPortsFail) {
    // The first two fail by their scheme, the last because nothing accepts the connection on port
    // 1. All of them still return a request that finishes in the usual way.
    for (const char* url : {"ftp://127.0.0.1/file", "gopher://127.0.0.1/", "https://127.0.0.1:1/nothing-listens"}) {
        SCOPED_TRACE(url);
        auto r = WebRequest::Get(url);
        ASSERT_TRUE(Finish(r));
        EXPECT_NE(r->error(), "");
    }
}

TEST_F(WebRequests, AbortEndsAtOnce) {
    LocalPromotionServer server({.fault = "slow", .slowSeconds = 30});
    ASSERT_TRUE(server.ok());
    auto r = WebRequest::Get(server.address() + "/files/icon_101.png", Trusting(server));
    // Two frames let the transfer get under way, so that Abort has something to stop.
    world.Step(2);
    r->Abort();
    // No frame runs after Abort: the state, the error and the count must be right as soon as it
    // returns.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "Request aborted");
    EXPECT_EQ(WebRequestSystem::Current().activeCount(), 0u);
}

}  // namespace
}  // namespace engine
