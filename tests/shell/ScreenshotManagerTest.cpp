/*
 * Checks the screenshot manager from capture to gallery: file names and encodings, the lock held
 * during a capture, the merge of the folder into the list, and clearing. A rig supplies the world,
 * a temporary folder, the manager and its widgets. A request takes the lock, disables the button
 * and stops time; the file is written within the next frames, and closing the preview releases the
 * lock after a success. The clock is fixed where a test depends on a file's name, since names are
 * made from the time, and put back afterwards because it is global.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Clock.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "shell/TimeManager.h"
#include "shell/screenshot/TextureUtility.h"
#include "tests/shell/ScreenshotRig.h"

namespace game::MobileScreenshot {
namespace {

using engine::File;
using testing::ScreenshotRig;

// Looks at the bytes and not at the extension, since the two may differ. A file that can't be
// read, or is too short to index, counts as no PNG.
bool IsPng(const std::string& path) {
    auto bytes = File::ReadAllBytes(path);
    return bytes && bytes->size() > 4 && (*bytes)[1] == 'P' && (*bytes)[2] == 'N' && (*bytes)[3] == 'G';
}

// A JPEG starts with the bytes FF D8.
bool IsJpeg(const std::string& path) {
    auto bytes = File::ReadAllBytes(path);
    return bytes && bytes->size() > 3 && (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
}

// Both sides are multiples of 8, as the capture's own pictures are.
std::shared_ptr<engine::Texture2D> Picture() { return TextureUtility::CreateColorTexture(engine::Color(0, 1, 0, 1), 16, 8); }

TEST(ScreenshotFiles, FormatGivesTheExtensionAndThePathGivesTheEncoding) {
    ScreenshotRig rig;
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 5, 14, 30, 7));
    struct Case {
        std::string format, name;
        bool png;
    };
    // The time becomes year, month, day, hour, minute and second with leading zeros:
    // 20260305143007. An empty format falls back to jpg, while one that isn't known, such as bmp,
    // becomes png.
    const std::vector<Case> cases{
        {"jpg", "20260305143007.jpg", false}, {"", "20260305143007.jpg", false},
        {"png", "20260305143007.png", true},  {"bmp", "20260305143007.png", true},
    };
    for (const Case& c : cases) {
        const std::string path = MobileScreenshotManager::GetFullFileName(c.format);
        EXPECT_EQ(path, rig.Folder() + c.name) << c.format;
        // TextureToFile reports a failed write through an empty path in its result, so the path is
        // what gets checked.
        ASSERT_FALSE(MobileScreenshotManager::TextureToFile(Picture(), path)->path.empty()) << c.format;
        EXPECT_EQ(IsPng(path), c.png) << c.format;
        EXPECT_EQ(IsJpeg(path), !c.png) << c.format;
    }
    // "png" anywhere in the path, here in a folder name, makes PNG bytes even in a .jpg.
    const std::string inPngFolder = rig.folder / "pngshots/20260305143007.jpg";
    EXPECT_FALSE(MobileScreenshotManager::TextureToFile(Picture(), inPngFolder)->path.empty());
    EXPECT_TRUE(IsPng(inPngFolder));
    engine::Clock::UseSystem();
}

TEST(ScreenshotFiles, TheFolderIsTheProductsInsideThePersistentFolderOnTheDesktop) {
    ScreenshotRig rig;
    // Characters not allowed in a file name are dropped and not replaced: the colon, the question
    // mark and both angle brackets go, the space stays.
    EXPECT_EQ(MobileScreenshotManager::RemoveInvlidFileNameChar("Car: Park?<2>"), "Car Park2");
    const std::string folder = rig.Folder();
    EXPECT_EQ(folder, rig.folder / (MobileScreenshotManager::RemoveInvlidFileNameChar(engine::Application::productName()) + "/"));
    // Nothing has been saved yet, so asking for the folder's path is enough to create it.
    EXPECT_TRUE(engine::Directory::Exists(folder));
    EXPECT_TRUE(rig.world.log().Contains("ScreenShot Folder: " + folder));

    struct Case {
        std::string path, name;
    };
    // Both kinds of slash separate folders, and a path without one is already the name.
    for (const Case& c : std::vector<Case>{{"a/b/c.jpg", "c.jpg"}, {"c.jpg", "c.jpg"}, {"a\\b\\d.png", "d.png"}}) {
        EXPECT_EQ(ScreenshotData(c.path).shotFileName(), c.name) << c.path;
    }
    // Two nulls are equal, a null and a record are not; two separate records with the same path
    // are.
    EXPECT_TRUE(ScreenshotData::Equals(nullptr, nullptr));
    ScreenshotData a("x.jpg"), b("x.jpg"), other("X.jpg");
    EXPECT_TRUE(ScreenshotData::Equals(&a, &b));
    EXPECT_FALSE(ScreenshotData::Equals(&a, &other)) << "paths compare case-sensitively";
    EXPECT_FALSE(ScreenshotData::Equals(&a, nullptr));
}

TEST(ScreenshotCapture, TheScreenIsSavedFittedAndRequestsDuringItAreDropped) {
    ScreenshotRig rig;
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 5, 14, 30, 7));
    int results = 0;
    ScreenshotDataPtr got;
    // The lock is taken inside the call, before a frame has passed, which is why it can be checked
    // straight away.
    rig.manager->GetScreenshot(rig.captureButton, [&](const ScreenshotDataPtr& d) { ++results, got = d; });
    EXPECT_TRUE(rig.manager->inProcess);
    EXPECT_FALSE(rig.captureButton->interactable);
    // A dropped request never calls back. If it were queued or run, the count would reach 2.
    rig.manager->GetScreenshot(rig.captureButton, [&](const ScreenshotDataPtr&) { ++results; });
    EXPECT_EQ(rig.manager->GetScreenshot(std::vector<engine::Camera*>{}, nullptr), nullptr) << "the camera form too";
    rig.world.Step(2);
    ASSERT_EQ(results, 1);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(got));
    EXPECT_EQ(got->shotFileName(), "20260305143007.jpg");
    auto decoded = ScreenshotData::LoadTextureByIO(got->path, {1, 1});
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 320);
    // 176 is 22 * 8 and 320 is 40 * 8.
    EXPECT_EQ(decoded->height(), 176) << "sides are multiples of 8";
    EXPECT_TRUE(rig.preview->gameObject()->activeSelf());
    EXPECT_TRUE(rig.manager->inProcess) << "held until the preview closes";

    // A second picture in the same second replaces the first.
    rig.preview->Hide(true);
    EXPECT_FALSE(rig.manager->inProcess);
    EXPECT_TRUE(rig.captureButton->interactable);
    // The clock still stands at the same second, so the file name is the same and the folder holds
    // one picture, not two.
    rig.manager->GetScreenshot(rig.captureButton);
    rig.world.Step(2);
    EXPECT_EQ(MobileScreenshotManager::LoadScreenshotPaths().size(), 1u);
    engine::Clock::UseSystem();
}

TEST(ScreenshotCapture, TheCameraFormWithoutACameraTakesNoLock) {
    ScreenshotRig rig;
    // The cast selects the form for a single camera. It must return before taking the lock, as no
    // capture would follow to release it.
    EXPECT_EQ(rig.manager->GetScreenshot(static_cast<engine::Camera*>(nullptr), rig.captureButton), nullptr);
    EXPECT_FALSE(rig.manager->inProcess);
    EXPECT_TRUE(rig.captureButton->interactable);
}

TEST(ScreenshotCapture, AFailedWriteReleasesTheLockAndGivesBackTheScale) {
    // With 1 alone, a release that simply set the scale to 1 would pass. The run that starts at 0
    // shows that the value found is the one given back.
    for (float found : {1.0f, 0.0f}) {
        ScreenshotRig rig;
        TimeManager::set_scale(found);
        // A file where the folder should be: the write fails.
        MobileScreenshotManager::targetSaveFolderPath = rig.folder / "blocked/";
        ASSERT_TRUE(File::WriteAllText(rig.folder / "blocked", "x"));
        ScreenshotDataPtr got;
        rig.manager->GetScreenshot(rig.captureButton, [&](const ScreenshotDataPtr& d) { got = d; });
        // Time stops as soon as the request is made, not when the picture is taken.
        EXPECT_EQ(TimeManager::scale(), 0.0f);
        rig.world.Step(2);
        // Failure arrives as a record with an empty path, not as null, so a callback must test the
        // path. The preview stays closed, so the lock is released here without it.
        ASSERT_NE(got, nullptr) << "the callback hears of it";
        EXPECT_TRUE(got->path.empty());
        EXPECT_FALSE(rig.manager->inProcess);
        EXPECT_TRUE(rig.captureButton->interactable);
        EXPECT_FALSE(rig.preview->gameObject()->activeSelf());
        EXPECT_EQ(TimeManager::scale(), found);
    }
}

TEST(ScreenshotGallery, ShowMergesTheFolderOnlyWhenTheCountChanged) {
    ScreenshotRig rig;
    const std::string folder = rig.Folder();
    for (const char* name : {"20260101000001.jpg", "20260101000002.jpg"}) {
        MobileScreenshotManager::TextureToFile(Picture(), folder + name);
    }
    rig.manager->Show(0);
    ASSERT_EQ(rig.manager->dataList.size(), 2u);
    EXPECT_EQ(rig.manager->dataList[0]->shotFileName(), "20260101000002.jpg") << "newest first";
    EXPECT_TRUE(rig.gallery->gameObject()->activeSelf());
    // Kept to compare addresses: the merge must carry this very record over instead of making an
    // equal one from the same path.
    const ScreenshotData* kept = rig.manager->dataList[1].get();

    // One gone, one new: the same count leaves the list as it was.
    File::Delete(folder + "20260101000002.jpg");
    MobileScreenshotManager::TextureToFile(Picture(), folder + "20260101000003.jpg");
    rig.manager->Show(0);
    EXPECT_EQ(rig.manager->dataList[0]->shotFileName(), "20260101000002.jpg");

    // Now three files against two records, so the merge runs: 04 and 03 come in at the front, the
    // vanished 02 drops out and 01 stays.
    MobileScreenshotManager::TextureToFile(Picture(), folder + "20260101000004.jpg");
    rig.manager->Show(0);
    ASSERT_EQ(rig.manager->dataList.size(), 3u);
    EXPECT_EQ(rig.manager->dataList[0]->shotFileName(), "20260101000004.jpg");
    EXPECT_EQ(rig.manager->dataList[1]->shotFileName(), "20260101000003.jpg");
    EXPECT_EQ(rig.manager->dataList[2].get(), kept) << "a record that stays keeps its picture";

    rig.manager->Hide();
    EXPECT_FALSE(rig.gallery->gameObject()->activeSelf());
    // Hide() gives back the scale found by Show(), which was 1 here.
    EXPECT_EQ(TimeManager::scale(), 1.0f);

    // Opened over the paused game, closing it leaves the game paused.
    TimeManager::set_scale(0.0f);
    rig.manager->Show(0);
    rig.world.Step();
    rig.manager->Hide();
    EXPECT_EQ(TimeManager::scale(), 0.0f);
}

TEST(ScreenshotGallery, ClearingThePersistentFolderDeletesOnlyPictures) {
    ScreenshotRig rig;
    const std::string persistent = rig.folder.path().string() + "/";
    // The pictures now share a folder with other data, so clearing may not simply delete the
    // folder or everything in it.
    MobileScreenshotManager::targetSaveFolderPath = persistent;
    ASSERT_TRUE(File::WriteAllText(persistent + "deviceid", "abc"));
    MobileScreenshotManager::TextureToFile(Picture(), persistent + "20260101000001.jpg");
    MobileScreenshotManager::TextureToFile(Picture(), persistent + "20260101000002.png");
    // The browser button's count is set by hand to match the two files, so that the 0 below must
    // come from the clearing.
    MobileScreenshotBrowerButton::FreshElementCount(2);
    rig.manager->Show(0);
    rig.manager->ClearAllScreenshots();
    EXPECT_TRUE(File::Exists(persistent + "deviceid"));
    EXPECT_FALSE(File::Exists(persistent + "20260101000001.jpg"));
    EXPECT_FALSE(File::Exists(persistent + "20260101000002.png"));
    EXPECT_TRUE(rig.manager->dataList.empty()) << "the open gallery empties";
    EXPECT_EQ(rig.pageLabel->text, "0 / 0");
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 0);
}

TEST(ScreenshotGallery, AFileThatIsNotAPictureShowsTheEmptyColour) {
    ScreenshotRig rig;
    const std::string folder = rig.Folder();
    // The extension is enough for the file to be listed; that it can't be decoded shows only when
    // its page loads the picture.
    ASSERT_TRUE(File::WriteAllText(folder + "20260101000001.jpg", "not a picture"));
    rig.manager->Show(0);
    rig.world.Step();
    // The page exists in spite of the bad file, with no sprite and the fallback colour.
    MobileScreenshotElement* page = rig.gallery->currentElement();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->image->sprite, nullptr);
    EXPECT_EQ(page->image->color, page->emptyColor);
}

}  // namespace
}  // namespace game::MobileScreenshot
