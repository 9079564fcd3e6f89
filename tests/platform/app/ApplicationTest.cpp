/*
 * Checks the application-wide services: settings, platform, folders, outgoing links, quitting and
 * the device identifier. Application is used through static calls whose effects show up in a
 * testing world's log and engine, so each test sets the paths it needs and then reads back values
 * and logged errors. Setting the data path is what brings in settings/app.json, and a test that
 * rewrites the file sets the path again. Bad input is expected to leave a default or to be refused
 * with a log entry.
 */
#include <gtest/gtest.h>

#include "platform/testing/TempFolder.h"
#include "platform/app/Application.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// SetUp runs after the world has been built and points at the repository's real content folder.
// Tests that need their own settings or storage use the temporary folder instead.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetDataPath(std::string(CARPARK_SOURCE_DIR) + "/content"); }
    testing::World world;
    testing::TempFolder folder;
};

TEST_F(ApplicationTest, IdentityComesFromTheSettingsAndTheHeadlessHostIsAPlayer) {
    EXPECT_EQ(Application::productName(), "Car Park");
    EXPECT_EQ(Application::identifier(), "com.example.carpark");
    EXPECT_EQ(Application::settings().maxImagePixels, 4096 * 4096);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isEditor());

    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(Application::isEditor());
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

TEST_F(ApplicationTest, MissingOrBrokenSettingsAreErrorsAndTheDefaultsStandIn) {
    Application::SetDataPath(folder.path());
    EXPECT_EQ(Application::identifier(), "com.example.carpark");
    EXPECT_TRUE(world.log().Contains("settings/app.json", LogType::Error));

    world.log().Clear();
    std::filesystem::create_directories(folder / "settings");
    // The closing brace is missing, so the file as a whole is rejected: version stays at the
    // default "1.0" even though "2.0" can be read in the text.
    File::WriteAllText(folder / "settings/app.json", R"({"productName": 7, "identifier": "../x", "version": "2.0")");
    Application::SetDataPath(folder.path());
    EXPECT_EQ(Application::version(), "1.0");
    EXPECT_TRUE(world.log().Contains("not valid JSON", LogType::Error));

    world.log().Clear();
    // Now the JSON is valid and fields are judged one by one. Version "2.0" is taken, while the
    // number as a name, the path-like identifier and the negative pixel limit each log an error
    // and keep their defaults.
    File::WriteAllText(folder / "settings/app.json",
                       R"({"productName": 7, "identifier": "../x", "version": "2.0", "maxImagePixels": -5})");
    Application::SetDataPath(folder.path());
    EXPECT_EQ(Application::version(), "2.0");
    EXPECT_EQ(Application::settings().maxImagePixels, 4096 * 4096);
    EXPECT_TRUE(world.log().Contains("\"maxImagePixels\"", LogType::Error));
    EXPECT_EQ(Application::productName(), "Car Park");
    EXPECT_EQ(Application::identifier(), "com.example.carpark");
    EXPECT_TRUE(world.log().Contains("\"productName\"", LogType::Error));
    EXPECT_TRUE(world.log().Contains("\"identifier\"", LogType::Error));
}

TEST_F(ApplicationTest, FoldersFollowTheChosenPersistentFolder) {
    std::string persistent = folder / "data";
    // The folder does not exist yet; setting the path has to create it.
    Application::SetPersistentDataPath(persistent);
    EXPECT_EQ(Application::persistentDataPath(), persistent);
    EXPECT_TRUE(std::filesystem::is_directory(persistent));
    EXPECT_EQ(Application::temporaryCachePath(), persistent + "/cache");
    EXPECT_EQ(Application::streamingAssetsPath(), Application::dataPath() + "/StreamingAssets");
}

TEST_F(ApplicationTest, OpenURLOpensOnlyWebAndStoreLinksOfSaneLength) {
    struct Case {
        std::string url;
        std::string opened;  // empty: refused
    };
    const std::string longest = "https://example.com/" + std::string(2048 - 20, 'a');
    // The scheme is matched without regard to case, but the URL is passed on as written. Spaces,
    // quotes and non-ASCII bytes are percent-encoded, so the two bytes of \xC3\xA9 become %C3%A9,
    // while an existing %20 stays and is not escaped a second time.
    const Case cases[] = {
        {"https://example.com/page", "https://example.com/page"},
        {"HTTP://example.com", "HTTP://example.com"},
        {"market://details?id=com.example.game", "market://details?id=com.example.game"},
        {"itms-apps://apps.example.com/app/id1", "itms-apps://apps.example.com/app/id1"},
        {"market://search?q=pub:Carpark Games", "market://search?q=pub:Carpark%20Games"},
        {"https://example.com/?q=\"caf\xC3\xA9\"&r=%20", "https://example.com/?q=%22caf%C3%A9%22&r=%20"},
        {longest, longest},
        {longest + "a", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"intent://scan#Intent;end", ""},
        {"/home/user/cache", ""},
        {"https:", ""},
        {"", ""},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        world.log().Clear();
        EXPECT_EQ(Application::OpenURL(c.url), !c.opened.empty()) << c.url.substr(0, 80);
        EXPECT_EQ(world.log().Count(LogType::Error), c.opened.empty() ? 1u : 0u) << c.url.substr(0, 80);
        // The refused URL of 2049 characters must not be logged in full, so the message length is
        // bounded.
        for (const auto& line : world.log().Messages(LogType::Error)) EXPECT_LT(line.size(), 700u);
        if (!c.opened.empty()) expected.push_back(c.opened);
    }
    // The list builds up over the whole loop, so this also checks the order and that no refused
    // URL slipped in.
    EXPECT_EQ(Application::openedURLs(), expected);
}

TEST_F(ApplicationTest, OpenMailToOpensOnlyAMailToOnePlainAddress) {
    // Only one address passes: no query, no further fields, no fragment, no whitespace, exactly
    // one @ with text before it and a dot in the domain. Unlike in OpenURL, the scheme must be
    // lower case.
    const std::pair<std::string, bool> cases[] = {
        {"mailto:player@example.com", true}, {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
        {"mailto:a@b.c?subject=hi", false},  {"mailto:a@b.c&cc=x@y.z", false}, {"mailto:a@b.c#x", false},
        {"mailto:a b@c.d", false},           {"mailto:a@b@c", false},         {"mailto:nobody", false},
        {"mailto:@b.c", false},              {"mailto:a\n@b.c", false},      {"MAILTO:a@b.c", false},
    };
    for (const auto& [url, opens] : cases) {
        world.log().Clear();
        // Opened links accumulate in the world, so each case compares against the count taken just
        // before it.
        const size_t opened = Application::openedURLs().size();
        EXPECT_EQ(Application::OpenMailTo(url), opens) << url;
        EXPECT_EQ(Application::openedURLs().size(), opened + (opens ? 1 : 0)) << url;
        EXPECT_EQ(world.log().Contains("Application.OpenMailTo: refused", LogType::Error), !opens) << url;
    }
    EXPECT_EQ(Application::openedURLs().front(), "mailto:player@example.com");
}

TEST_F(ApplicationTest, QuitAsksTheEngineToStop) {
    EXPECT_FALSE(world.engine().quitRequested());
    // Quit only raises a request on the engine; the process carries on, which lets the test look
    // at the flag.
    Application::Quit();
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKeptInThePersistentFolder) {
    std::string first;
    {
        // Each scope builds a new world to stand for a new run, so an identifier that survives
        // must come from the persistent folder. The same folder gives the same value, another
        // folder a different one.
        testing::World run;
        Application::SetPersistentDataPath(folder.path());
        first = Application::deviceUniqueIdentifier();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(Application::deviceUniqueIdentifier(), first);
    }
    {
        testing::World run;
        Application::SetPersistentDataPath(folder.path());
        EXPECT_EQ(Application::deviceUniqueIdentifier(), first);
    }
    {
        testing::World run;
        Application::SetPersistentDataPath(folder / "elsewhere");
        EXPECT_NE(Application::deviceUniqueIdentifier(), first);
    }
    // A damaged file is replaced, with a warning, by a fresh identifier that is then kept.
    File::WriteAllText(folder / "device-id", "not an id");
    testing::World run;
    Application::SetPersistentDataPath(folder.path());
    std::string fresh = Application::deviceUniqueIdentifier();
    EXPECT_NE(fresh, first);
    // The file holds the bare identifier with nothing around it, so its whole text can be
    // compared.
    EXPECT_EQ(File::ReadAllText(folder / "device-id").value_or(""), fresh);
    EXPECT_TRUE(run.log().Contains("device identifier", LogType::Warning));
}

}  // namespace
}  // namespace engine
