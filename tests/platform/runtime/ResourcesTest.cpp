/*
 * Checks how Resources finds a file from a path without extension, picks the asset type and
 * remembers the result. JSON with a "$template" or "$data" key becomes a template or a data asset,
 * while other JSON is kept as text. The tests then cover the cache, asking for a file as another
 * type, and failures. Load reports a missing path, TryLoad does not, and both give null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/io/ImageCodec.h"
#include "platform/runtime/DataAsset.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/TextureAsset.h"

namespace engine::content_tests {
namespace {

using ::testing::HasSubstr;

struct PanelDatabase : DataAsset {
    std::vector<std::string> paths;
    std::vector<int> ids;
    Ref<TextAsset> readme;
};

class Loading : public ContentTest {
protected:
    // Every test gets a new world with its own registry, so the type is registered again each
    // time.
    void SetUp() override {
        world.engine()
            .types()
            .Type<PanelDatabase>("Game.PanelDatabase")
            .Base<DataAsset>()
            .Field("paths", &PanelDatabase::paths)
            .Field("ids", &PanelDatabase::ids)
            .Field("readme", &PanelDatabase::readme);
    }
};

TEST_F(Loading, EachKindOfFileByItsPathWithoutExtension) {
    // No "$" key at the top, so the file is served as text, character for character.
    content.Write("resources/vex_data.json", R"({"datas": [1, 2]})");
    content.Write("resources/Docs/readme.txt", "read me");
    content.Write("resources/WidgetDatabase.json", R"({"$data": {"type": "Game.PanelDatabase", "fields": {
        "paths": ["Panels/Shop", "Panels/Level"], "ids": [1, 4], "readme": {"resource": "Docs/readme"}}}})");
    // Two pixels in one row with four bytes each, 2 * 1 * 4 = 8 bytes. The second has alpha 128,
    // so lost or altered transparency would show in the comparison.
    Bitmap image{2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 128}};
    content.WriteBytes("resources/CarTex/red.png", ImageCodec::EncodePng(image));

    auto* data = Resources::Load<TextAsset>("vex_data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), R"({"datas": [1, 2]})");
    EXPECT_EQ(data->name(), "vex_data");

    auto* db = Resources::Load<PanelDatabase>("WidgetDatabase");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->paths, (std::vector<std::string>{"Panels/Shop", "Panels/Level"}));
    EXPECT_EQ(db->ids, (std::vector<int>{1, 4}));
    ASSERT_TRUE(db->readme);
    EXPECT_EQ(db->readme->text(), "read me");

    auto* tex = Resources::Load<TextureAsset>("CarTex/red");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 1);
    EXPECT_EQ(tex->image().pixels, image.pixels);
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST_F(Loading, AssetsAreCachedPerPathAndEngine) {
    content.Write("resources/a.txt", "first");
    TextAsset* first = Resources::Load<TextAsset>("a");
    // Changes the file behind the cached asset. The loads below must still give the same object
    // with the old text.
    content.Write("resources/a.txt", "second");
    EXPECT_EQ(Resources::Load<TextAsset>("a"), first);
    // A leading slash leads to the same cache entry.
    EXPECT_EQ(Resources::Load<TextAsset>("/a"), first);
    EXPECT_EQ(first->text(), "first");
    Object::DestroyImmediate(first);  // a destroyed asset is read again, never handed out
    TextAsset* again = Resources::Load<TextAsset>("a");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->alive());
    EXPECT_EQ(again->text(), "second");
    {
        // Load takes no engine argument, so the newest world has to become the current one. It has
        // no test types registered, which a text asset does not need.
        testing::World other;  // a fresh engine reads the file again
        EXPECT_EQ(Resources::Load<TextAsset>("a")->text(), "second");
    }
}

TEST_F(Loading, TemplateFileReadsAsTextWhenAskedForText) {
    content.Write("resources/changer.json", R"({"$template": {"name": "changer"}})");
    EXPECT_NE(Resources::Load<ObjectTemplate>("changer"), nullptr);
    // The path was just cached as a template. Asking for text must give the raw file, not that
    // template and not a type error.
    auto* text = Resources::Load<TextAsset>("changer");
    ASSERT_NE(text, nullptr);
    EXPECT_THAT(text->text(), HasSubstr("$template"));
}

// A lookup that expects absence (a template that may not exist) stays quiet about a missing
// path only; a file that is there but broken is still reported.
TEST_F(Loading, TryLoadIsQuietAboutAMissingPathOnly) {
    content.Write("resources/Spare.json", R"({"$template": {"name": "Spare"}})");
    content.Write("resources/bad.png", "not a png");
    // Both forms are tried, as the typed one could add a complaint about the type of a null
    // result.
    EXPECT_EQ(Resources::TryLoad("Levels/Level99"), nullptr);
    EXPECT_EQ(Resources::TryLoad<ObjectTemplate>("Levels/Level99"), nullptr);
    EXPECT_TRUE(world.log().Messages(LogType::Error).empty());
    EXPECT_NE(Resources::TryLoad<ObjectTemplate>("Spare"), nullptr);
    // The file exists, so the quiet form must still log why it cannot be read.
    EXPECT_EQ(Resources::TryLoad("bad"), nullptr);
    auto errors = world.log().Messages(LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), HasSubstr("bad.png: not a readable image"));
}

TEST_F(Loading, FailuresGiveNothingAndOneClearLine) {
    content.Write("resources/plain.txt", "x");
    content.Write("resources/bad.png", "not a png");
    // Game.Car is a registered type but a Behaviour, so a "$data" file may not name it.
    content.Write("resources/Odd.json", R"({"$data": {"type": "Game.Car", "fields": {}}})");
    struct Case {
        const char* path;
        const char* words;
    };
    // A path that climbs out with ".." or is empty is refused for its form, with other words than
    // a well-formed path that finds no file.
    const Case cases[] = {
        {"Missing/thing", "no resource \"Missing/thing\""},
        {"../secrets", "is not a resource path"},
        {"", "is not a resource path"},
        {"bad", "bad.png: not a readable image"},
        {"Odd", "\"Game.Car\" is not a registered data asset type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        world.log().Clear();
        EXPECT_EQ(Resources::Load(c.path), nullptr);
        auto errors = world.log().Messages(LogType::Error);
        ASSERT_FALSE(errors.empty());
        // Compares the last line, so a case may log details before its final message.
        EXPECT_THAT(errors.back(), HasSubstr(c.words));
    }
    world.log().Clear();
    EXPECT_EQ(Resources::Load<ObjectTemplate>("plain"), nullptr);
    // The file loads well, but its type does not fit the request. at(0) throws on an empty list,
    // so a missing error line fails the test instead of reading past the end.
    EXPECT_THAT(world.log().Messages(LogType::Error).at(0), HasSubstr("\"plain\" is a TextAsset; ObjectTemplate was asked for"));
}

}  // namespace
}  // namespace engine::content_tests
