/*
 * Pins the text form of the promotion records in both directions: request and event bodies are
 * turned into JSON and compared character by character, and reply texts are parsed, repaired and
 * read back. Parsing and repair are separate steps, as ToObject yields a record that may still
 * hold null entries and escaped names, and CheckAndFixNullError then cleans them up. Further tests
 * cover display texts, cache file names, resource lookup, the lenient converters, debug lines and
 * enum registration. They share a fixture whose simulated world captures the log, and several
 * clear that log first so that a match can only come from the call under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "platform/core/LogText.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/World.h"
#include "promotion/PromotDebug.h"
#include "promotion/wire/JsonCustom.h"
#include "promotion/wire/PromotEventBodyClientDevice.h"
#include "promotion/wire/PromotEventBodyDeviceAndPromotIds.h"
#include "promotion/wire/PromotRequestBodyExample.h"
#include "promotion/wire/PromotRequestBodyGameResourceList.h"
#include "promotion/wire/PromotRequestBodyResourceTypeAndPage.h"
#include "promotion/wire/PromotResponseBodyAdditionPromotGames.h"
#include "promotion/wire/PromotResponseBodyOnPromotGames.h"
#include "promotion/wire/PromotResponseBodyPromotFlag.h"
#include "promotion/wire/PromotResponseBodyUnPromotGames.h"

namespace game::PromotSystem {
namespace {

using engine::LogType;
using T = PromotResourceType;

class WireRecords : public ::testing::Test {
protected:
    // The debug switch is static and outlasts a test, so it is turned off here; otherwise extra
    // debug lines could upset the tests that count log entries.
    WireRecords() { PromotDebug::SetDebug(false); }
    engine::testing::World world;
};

// Whole strings are compared, so key order and the absence of blanks are part of the contract.
// Enum values go out as quoted decimal numbers: Android is "0" and Unknown is "-1". The device
// event takes its device id as first argument yet writes bundle and platform before it.
TEST_F(WireRecords, RequestBodiesCarryNumbersAsTextInDeclaredOrder) {
    struct Case {
        std::string json;
        std::string expected;
    };
    // Resource types keep the caller's order, so full screen before interstitial gives "3","1" and
    // is not sorted. A game resource built from ready-made texts has the same form as one built
    // from enum values, and an empty list is written as [] rather than left out.
    const std::vector<Case> cases{
        {JsonCustom::ToJson(PromotRequestBodyGameKey("com.example.game", PromotPlatformType::Android)),
         R"({"bundle":"com.example.game","platform":"0"})"},
        {JsonCustom::ToJson(PromotRequestBodyGameKey("b", PromotPlatformType::Unknown)),
         R"({"bundle":"b","platform":"-1"})"},
        {JsonCustom::ToJson(PromotRequestBodyResourceType("b", PromotPlatformType::IOS, {T::Icon, T::ShortVideo})),
         R"({"bundle":"b","platform":"1","resource_type":["0","4"]})"},
        {JsonCustom::ToJson(
             PromotRequestBodyResourceTypeAndPage("b", PromotPlatformType::Android_TapTap, 1, {T::Icon})),
         R"({"bundle":"b","platform":"2","resource_type":["0"],"page":"1"})"},
        {JsonCustom::ToJson(PromotRequestBodyGameResourceList(
             {PromotRequestBodyGameResource("101", std::vector<T>{T::FullScreenHouseAd, T::InterstitialHouseAd}),
              PromotRequestBodyGameResource("102", std::vector<std::string>{"2"})})),
         R"({"game_ids":[{"game_id":"101","resource_type":["3","1"]},{"game_id":"102","resource_type":["2"]}]})"},
        {JsonCustom::ToJson(PromotRequestBodyGameResourceList(std::vector<PromotRequestBodyGameResource>{})), R"({"game_ids":[]})"},
        {JsonCustom::ToJson(PromotEventBodyClientDevice("dev-1", "b", PromotPlatformType::Android)),
         R"({"bundle":"b","platform":"0","device_id":"dev-1"})"},
        {JsonCustom::ToJson(PromotEventBodyDeviceAndPromotIds(
             "dev-1", {PromotEventBodyPromotIDs("101", {"1010", "117"}), PromotEventBodyPromotIDs("103", {})})),
         R"({"device_id":"dev-1","info":[{"game_id":"101","resource_ids":["1010","117"]},{"game_id":"103","resource_ids":[]}]})"},
        {JsonCustom::ToJson(PromotRequestBodyExample("b", PromotPlatformType::Android)), R"({"id1":"b","id2":"0"})"},
        // Texts are escaped as JSON requires; spaces inside values stay.
        {JsonCustom::ToJson(PromotRequestBodyGameKey("a \"b\"\\\n", PromotPlatformType::Android)),
         R"({"bundle":"a \"b\"\\\n","platform":"0"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.json, c.expected);
    EXPECT_EQ(JsonCustom::EnumIntToString({T::ShortVideo, T::Icon, T::RectangleHouseAd}),
              (std::vector<std::string>{"4", "0", "2"}));
    // The list starts with an old entry to show that the call replaces the contents instead of
    // appending to them.
    std::vector<std::string> list{"stale"};
    PromotRequestBodyResourceType::SetResourceTypesJson(list, {T::InterstitialHouseAd});
    EXPECT_EQ(list, std::vector<std::string>{"1"});
}

// Follows one reply through parsing, repair and lookup. The text mixes unknown keys, a null game,
// a null resource, a resource type without a name and a game with most members absent; none of
// these may make the parse fail.
TEST_F(WireRecords, AGameListReplyParsesAndIsRepaired) {
    const std::string text = R"({"code":"0000","msg":"ok","extra":{"x":[1,2]},
        "inner_games":[{"name":"Tom &amp; Jerry &amp;amp; Co","game_id":"101","price":"","url":"https://s/101",
                        "interstitial":true,"install":"10,000 - 50,000","rating_value":4,"rating_count":"12",
                        "unknown":"ignored",
                        "resources":[{"resource_id":"1","resource_type":7,"name":"a.png","size":"3",
                                      "md5":"m","url":"u"},
                                     null,
                                     {"resource_id":"117","resource_type":4,"name":"clip.final.mp4"}]},
                       null,
                       {"name":"Plain","game_id":"102"}]})";
    bool ok = false;
    auto reply = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(text, ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(JsonCustom::needRegisterCustomImporter);
    EXPECT_EQ(reply->code, "0000");
    EXPECT_TRUE(reply->ext_games.empty());  // absent: an empty list
    // The count of three includes the null game: parsing keeps it as an empty pointer, so code
    // that walks the list before the repair has to expect one.
    ASSERT_EQ(reply->inner_games.size(), 3u);

    reply->CheckAndFixNullError();
    ASSERT_EQ(reply->inner_games.size(), 2u);  // the null game is dropped, the walk goes on
    const auto& game = *reply->inner_games[0];
    // In the escaped tail, "&amp;amp;" is one "&amp;" followed by "amp;", so a single replacement
    // leaves "&amp;" standing.
    EXPECT_EQ(game.name, "Tom & Jerry &amp; Co");  // one pass, as the server escaped it once
    EXPECT_DOUBLE_EQ(game.rating_value, 4.0);
    EXPECT_TRUE(game.interstitial);
    // The game was sent with three resources; the null between the two real ones is gone.
    ASSERT_EQ(game.resources.size(), 2u);
    EXPECT_EQ(static_cast<int>(game.resources[0]->resource_type), 7);  // parses, never matches
    for (T t : {T::Icon, T::InterstitialHouseAd, T::RectangleHouseAd, T::FullScreenHouseAd})
        EXPECT_EQ(game.GetResource(t, false), nullptr);
    // The match is the last resource sent, behind both the type 7 entry and the null, so neither
    // of them ends the search.
    EXPECT_EQ(game.GetResource(T::ShortVideo, false)->resource_id, "117");
    EXPECT_EQ(reply->inner_games[1]->name, "Plain");
    EXPECT_TRUE(reply->inner_games[1]->resources.empty());
    // The repair reports what it meets as errors but does not stop. The second line carries the
    // game's name already decoded, so the name is fixed before that line is written.
    EXPECT_TRUE(world.log().Contains("List CheckAndFixNullError  Exception ", LogType::Error));
    EXPECT_TRUE(world.log().Contains(" CheckAndFixNullError Tom & Jerry &amp; Co Exception ", LogType::Error));

    // The game's own JSON form: base members first, in order.
    EXPECT_EQ(JsonCustom::ToJson(*reply->inner_games[1]),
              R"({"name":"Plain","game_id":"102","price":"","url":"","interstitial":false,"install":"",)"
              R"("rating_value":0.0,"rating_count":"","resources":[]})");
}

// Each reply type keeps its games under a key of its own, "games" or "results", so the repair has
// to be overridden in each type to reach the right list.
TEST_F(WireRecords, EveryListReplyRepairsItsOwnList) {
    const std::string game = R"({"name":"A &amp; B"})";
    auto un = JsonCustom::ToObject<PromotResponseBodyUnPromotGames>(R"({"code":"0000","games":[)" + game + "]}");
    auto add = JsonCustom::ToObject<PromotResponseBodyAdditionPromotGames>(R"({"code":"0000","results":[)" + game +
                                                                           "]}");
    ASSERT_TRUE(un && add);
    // Calling through the base pointer proves that the repair is virtual; a call bound to the base
    // would leave the names escaped.
    std::shared_ptr<PromotResponseBodyMessage> asBase[] = {un, add};
    for (auto& r : asBase) r->CheckAndFixNullError();
    EXPECT_EQ(un->games[0]->name, "A & B");
    EXPECT_EQ(add->results[0]->name, "A & B");
    // A reply without the list parses to an empty one, and the repair must cope with that.
    auto none = JsonCustom::ToObject<PromotResponseBodyUnPromotGames>(R"({"code":"0000"})");
    ASSERT_TRUE(none);
    none->CheckAndFixNullError();
    EXPECT_TRUE(none->games.empty());
}

// Covers empty text, a cut-off object, wrong top-level kinds, a number where text is due, text
// where a bool is due, and a byte that is not valid UTF-8. Each must give a null record, a false
// flag and a single error line, so a caller can rely on the pointer or the flag alone.
TEST_F(WireRecords, TextsThatAreNotTheRecordFailWithOneErrorLine) {
    for (const std::string& text : {std::string(""), std::string("{"), std::string("[]"), std::string("null"),
                                   std::string(R"({"code":0})"),
                                   std::string(R"({"code":"0000","enable_promote_other":"1"})"),
                                   std::string("{\"code\":\"\xFF\"}")}) {
        SCOPED_TRACE(text);
        // Cleared on each round, as the count of one below would otherwise include the errors of
        // earlier texts.
        world.log().Clear();
        // Starts as true so that the false seen afterwards must have been written by the call.
        bool ok = true;
        EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyPromotFlag>(text, ok), nullptr);
        EXPECT_FALSE(ok);
        ASSERT_EQ(world.log().Count(LogType::Error), 1u);
        // The log shows the text as LogText::Outside renders it, so the expected line is built
        // through the same function rather than from the raw bytes.
        EXPECT_TRUE(world.log().Contains("JsonTo PromotSystem.PromotResponseBodyPromotFlag Error:" +
                                             engine::LogText::Outside(text) + " -> Exception:",
                                         LogType::Error));
    }
    // Types are read strictly for every member kind, in nested records too.
    for (const char* text : {R"({"results":[{"rating_value":"4.5"}]})", R"({"results":[{"interstitial":1}]})",
                             R"({"results":[{"resources":[{"resource_type":"4"}]}]})",
                             R"({"results":[{"resources":[{"resource_type":4.5}]}]})", R"({"results":{}})",
                             R"({"results":[1]})"}) {
        SCOPED_TRACE(text);
        // One wrong member at any depth discards the whole reply, not just the entry that holds
        // it. A resource type of 4.5 is refused for not being an integer, whereas the unnamed
        // integer 7 was accepted above.
        EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyAdditionPromotGames>(text), nullptr);
    }
}

// A reply nested past the bound is refused as it is read; server texts are cut to a sane
// length with a line saying so, links are kept whole.
TEST_F(WireRecords, DeepRepliesAreRefusedAndLongTextsCut) {
    // The outer object counts as one level, so 64 levels are the object plus 63 arrays. The arrays
    // sit under a key the record does not use, which shows that the bound also covers ignored
    // parts.
    const auto nested = [](int levels) {
        return R"({"code":"0000","x":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    // The bound is inclusive: 64 levels still parse and 65 do not.
    EXPECT_NE(JsonCustom::ToObject<PromotResponseBodyMessage>(nested(64)), nullptr);
    world.log().Clear();
    EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyMessage>(nested(65)), nullptr);
    EXPECT_TRUE(world.log().Contains("-> Exception:nested deeper than 64 levels", LogType::Error));
    // A million levels would exhaust the stack of an unbounded recursive reader, so the refusal
    // has to come while reading and not after the tree is built.
    EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyMessage>(nested(1000000)), nullptr);

    world.log().Clear();
    // 255 ASCII bytes then a two-byte character: the cut keeps whole characters.
    const std::string name = std::string(255, 'n') + "\xC3\xA9" + std::string(5000, 'n');
    const std::string url = "https://example.com/" + std::string(5000, 'u');
    auto reply = JsonCustom::ToObject<PromotResponseBodyAdditionPromotGames>(
        R"({"code":"0000","results":[{"name":")" + name + R"(","url":")" + url + R"("}]})");
    ASSERT_TRUE(reply && reply->results.size() == 1);
    // The two-byte character fills bytes 256 and 257, so a cut after byte 256 would leave half of
    // it. The text ends at 255 instead, and the log gives the full length as 255 + 2 + 5000 =
    // 5257.
    EXPECT_EQ(reply->results[0]->name, std::string(255, 'n'));
    // At 5020 bytes the link is far longer than the name was allowed to be, but a shortened link
    // would lead elsewhere.
    EXPECT_EQ(reply->results[0]->url, url);
    EXPECT_TRUE(world.log().Contains("Server text \"name\" cut to 255 of 5257 bytes"));
}

TEST_F(WireRecords, DisplayTexts) {
    PromotResponseBodyGameInfo g;
    struct Case {
        std::string install, expected;
    };
    // The shown count is what stands before the first dash, without the blanks around it. Empty
    // input gives an empty text with no brackets, while "-5" has nothing before its dash and gives
    // "()".
    for (const Case& c : {Case{"10,000 - 50,000", "(10,000)"}, Case{"50,000", "(50,000)"},
                          Case{" 1,000 \t- 5,000", "(1,000)"}, Case{"", ""}, Case{"-5", "()"}}) {
        g.install = c.install;
        EXPECT_EQ(g.GetInstallCountShowString(), c.expected) << c.install;
    }
    // One decimal, rounded: 4.26 becomes 4.3. A zero rating is still shown, whereas an empty
    // rating count below yields no text at all.
    g.rating_value = 4.26;
    EXPECT_EQ(g.GetRatingValueShowString(), "(4.3)");
    g.rating_value = 0;
    EXPECT_EQ(g.GetRatingValueShowString(), "(0.0)");
    EXPECT_EQ(g.GetRatingCountShowString(), "");
    g.rating_count = "1,234";
    EXPECT_EQ(g.GetRatingCountShowString(), "(1,234)");
    // The price was never set, and an empty price counts as free.
    EXPECT_TRUE(g.IsFreeDownload());
    g.price = "0.99";
    EXPECT_FALSE(g.IsFreeDownload());

    PromotResponseBodyGameInfoAndResource game;
    game.game_id = "101";
    game.name = "Harbour";
    game.url = "https://s/101";
    // The qualified name bypasses the override, so only the base text appears, without the
    // resource count.
    EXPECT_EQ(game.PromotResponseBodyGameInfo::ToString(), "101, Harbour, https://s/101");
    auto r = std::make_shared<PromotResponseBodyResourceInfo>();
    r->resource_id = "117";
    r->resource_type = T::ShortVideo;
    r->name = "clip.mp4";
    r->size = "2048";
    r->url = "https://s/clip";
    // The same resource is listed twice because the count at the end of ToString is of entries,
    // not of distinct resources.
    game.resources = {r, r};
    const PromotResponseBodyGameInfo& asBase = game;
    EXPECT_EQ(asBase.ToString(), "101, Harbour, https://s/101 2");
    EXPECT_EQ(r->ToString(), "(117,ShortVideo,https://s/clip)");
    EXPECT_EQ(r->Info(), "(clip.mp4,2048,ShortVideo)");
    // A type without a name falls back to its number, so a value from a newer server still prints.
    r->resource_type = static_cast<T>(9);
    EXPECT_EQ(r->Info(), "(clip.mp4,2048,9)");
    PromotResponseBodyMessage m;
    m.code = "2001";
    m.msg = "Disabled";
    EXPECT_EQ(m.ToString(), "{2001,Disabled}");
    EXPECT_EQ(m.ResponeState(), "{2001,Disabled}");
}

// The name is the type, an underscore, the id, and then the server's file name from its last dot
// on: "clip.final.mp4" gives ".mp4". Without a dot the whole name is appended, hence "0_9icon",
// and a trailing dot leaves just the dot.
TEST_F(WireRecords, CacheFileNames) {
    struct Case {
        int type;
        std::string id, name, expected;
    };
    for (const Case& c : {Case{4, "117", "clip.final.mp4", "4_117.mp4"}, Case{0, "9", "icon", "0_9icon"},
                          Case{3, "55", "a.b.jpg", "3_55.jpg"}, Case{2, "1", "", "2_1"},
                          Case{1, "8", "trailing.", "1_8."}}) {
        PromotResponseBodyResourceInfo r;
        r.resource_type = static_cast<T>(c.type);
        r.resource_id = c.id;
        r.name = c.name;
        EXPECT_EQ(r.GetCacheFileName(), c.expected);
    }
}

// The second argument only controls the line about a missing type. An empty list is reported even
// when it is false, as the first call shows.
TEST_F(WireRecords, GetResourceSaysWhatIsMissing) {
    PromotResponseBodyGameInfoAndResource game;
    game.name = "Harbour";
    EXPECT_EQ(game.GetResource(T::ShortVideo, false), nullptr);
    EXPECT_TRUE(world.log().Contains("Harbour Empty Resource List, Require ShortVideo -> Time:", LogType::Log));
    // A default resource has type Icon, so the list is no longer empty but still lacks a short
    // video; the last check finds this same entry.
    game.resources.push_back(std::make_shared<PromotResponseBodyResourceInfo>());
    world.log().Clear();
    EXPECT_EQ(game.GetResource(T::ShortVideo, false), nullptr);
    EXPECT_EQ(world.log().Entries().size(), 0u);
    EXPECT_EQ(game.GetResource(T::ShortVideo, true), nullptr);
    EXPECT_TRUE(world.log().Contains("Harbour Not Find Target Resource type ShortVideo", LogType::Log));
    EXPECT_NE(game.GetResource(T::Icon, true), nullptr);
}

// Unlike the strict record parser, these converters accept quoted numbers, blanks and empty text.
// Unreadable text falls back to false, zero or Icon and writes an error line instead of failing.
TEST_F(WireRecords, LenientConverters) {
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool(""));
    EXPECT_TRUE(JsonCustom::ImporterFunc_Bool("\"1\""));
    EXPECT_TRUE(JsonCustom::ImporterFunc_Bool(" 1 "));
    // Only one means true; other numbers are false rather than "not zero".
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("2"));
    EXPECT_TRUE(JsonCustom::ImporterFunc_Bool(1));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool(2));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("yes"));
    EXPECT_TRUE(world.log().Contains("String (yes) To Bool, Except:", LogType::Error));
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float("\"4.5\""), 4.5);
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float(""), 0.0);
    // The whole text has to be a number: a decimal comma gives 0, not the 4 that a prefix parse
    // would return.
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float("4,5"), 0.0);
    EXPECT_TRUE(world.log().Contains("String (4,5) To double, Except:", LogType::Error));

    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType(""), T::Icon);
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType("\"4\""), T::ShortVideo);
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType("four"), T::Icon);
    EXPECT_TRUE(world.log().Contains("String (four) To PromotResourceType, Except:", LogType::Error));
    std::string error;
    // A readable number that names no type is treated differently from unreadable text: there is
    // no fallback to Icon, the result is empty and the reason goes into the caller's string.
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType("7", &error), std::nullopt);
    EXPECT_EQ(error, "Error value 7 for PromotResourceType type");
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType(-1, &error), std::nullopt);
    EXPECT_EQ(error, "Error value -1 for PromotResourceType type");
}

// Log obeys the debug switch, while PrintMessage and LogError write regardless; that is why three
// calls leave two entries.
TEST_F(WireRecords, DebugLinesOnlyWhileDebugIsOn) {
    PromotDebug::Log("quiet");
    PromotDebug::PrintMessage("said");
    PromotDebug::LogError("wrong");
    auto entries = world.log().Entries();
    ASSERT_EQ(entries.size(), 2u);
    const std::string prefix = "said -> Time:";
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with check.
    ASSERT_EQ(entries[0].message.rfind(prefix, 0), 0u) << entries[0].message;
    size_t used = 0;
    EXPECT_GE(std::stod(entries[0].message.substr(prefix.size()), &used), 0.0);
    // stod reports how many characters it consumed; equality with the rest of the message proves
    // that nothing follows the time.
    EXPECT_EQ(used, entries[0].message.size() - prefix.size()) << entries[0].message;
    EXPECT_EQ(entries[1].type, LogType::Error);
    PromotDebug::SetDebug(true);
    PromotDebug::Log("loud");
    EXPECT_TRUE(world.log().Contains("loud -> Time:", LogType::Log));
    PromotDebug::SetDebug(false);
}

TEST_F(WireRecords, EnumsAreRegisteredByTheirFullNames) {
    // This fixture does not register the game's types by itself, so the lookups below depend on
    // this call.
    RegisterGameTypes(world.engine().types());
    // The registered name uses a dot and leaves out the outer game namespace.
    const auto* types = world.engine().types().FindEnum("PromotSystem.PromotResourceType");
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->NameOf(4), "ShortVideo");
    EXPECT_EQ(types->Parse("InterstitialHouseAd"), 1);
    EXPECT_NE(world.engine().types().FindEnum("PromotSystem.PromotPlatformType"), nullptr);
    EXPECT_NE(world.engine().types().FindEnum("PromotSystem.PromotEventType"), nullptr);
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace game::PromotSystem
