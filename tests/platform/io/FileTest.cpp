/*
 * Exercises reading, writing, copying, moving, listing and time-stamping of real files inside a
 * temporary folder. Failures are reported by return value (false, an empty optional or list, or
 * the minimum date) with errors going to the log, which the tests count through LogCapture. File
 * times pass through Clock, whose offset decides how a stored instant reads as local time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "platform/core/Debug.h"
#include "platform/io/Clock.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"

namespace engine {
namespace {

using testing::TempFolder;

class FileTest : public ::testing::Test {
protected:
    // One test fixes the clock, which is shared by the process, so the fixture puts it back after
    // every test.
    void TearDown() override { Clock::UseSystem(); }
    TempFolder temp;
};

TEST_F(FileTest, BytesRoundTripAndReplaceTheOldContent) {
    const std::string path = temp / "data.bin";
    const std::vector<uint8_t> bytes = {0, 1, 2, 0, 255, 0};
    // The first content is longer than the second, so bytes left over from it would show.
    ASSERT_TRUE(File::WriteAllBytes(path, std::vector<uint8_t>(1000, 7)));
    ASSERT_TRUE(File::WriteAllBytes(path, bytes));
    EXPECT_EQ(File::ReadAllBytes(path), bytes);

    ASSERT_TRUE(File::WriteAllBytes(path, {}));
    const auto empty = File::ReadAllBytes(path);
    // An empty file is a success: the optional holds an empty vector, unlike a failed read, which
    // holds nothing.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(FileTest, MissingFilesAndFoldersFailSoftly) {
    LogCapture capture;
    const std::string missing = temp / "missing.bin";
    EXPECT_FALSE(File::ReadAllBytes(missing).has_value());
    EXPECT_TRUE(capture.Contains(missing, LogType::Error));

    // Writing never creates the folder.
    EXPECT_FALSE(File::WriteAllBytes(temp / "no/such/folder/x.bin", std::vector<uint8_t>{1}));
    EXPECT_FALSE(Directory::Exists(temp / "no"));

    EXPECT_FALSE(File::ReadAllBytes(temp.path()).has_value());  // a folder is not a file
    // With no time to return, the minimum date stands for failure.
    EXPECT_EQ(File::GetLastWriteTime(missing), DateTime::MinValue());
    EXPECT_FALSE(File::SetLastAccessTime(missing, DateTime(2024, 1, 1)));
    EXPECT_FALSE(File::Copy(missing, temp / "copy.bin"));
    EXPECT_FALSE(File::Move(missing, temp / "moved.bin"));
    // One error for each failed call: two reads, one write, two time calls, the copy and the move.
    // Asking whether a folder exists logs nothing.
    EXPECT_EQ(capture.Count(LogType::Error), 7u);

    // Drops the seven errors so that the next count starts from zero.
    capture.Clear();
    EXPECT_FALSE(File::Delete(missing));  // nothing to delete is not an error
    EXPECT_FALSE(Directory::Delete(temp / "none"));
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

TEST_F(FileTest, TextIsUtf8AndABomIsDropped) {
    const std::string path = temp / "t.txt";
    ASSERT_TRUE(File::WriteAllText(path, "caf\xC3\xA9\n"));
    // Three letters, two bytes for the accented one and the newline make 6.
    EXPECT_EQ(File::ReadAllBytes(path)->size(), 6u);  // no mark written
    EXPECT_EQ(File::ReadAllText(path), "caf\xC3\xA9\n");
    // The three leading bytes are a UTF-8 byte order mark, which must not come back as text.
    ASSERT_TRUE(File::WriteAllText(path, "\xEF\xBB\xBFhi"));
    EXPECT_EQ(File::ReadAllText(path), "hi");
}

TEST_F(FileTest, CopyMoveAndDeleteRespectOverwrite) {
    const std::string a = temp / "a.txt", b = temp / "b.txt", c = temp / "c.txt";
    File::WriteAllText(a, "A");
    File::WriteAllText(b, "B");
    {
        LogCapture capture;
        // Without the overwrite argument an existing target is refused, with an error, and keeps
        // its content.
        EXPECT_FALSE(File::Copy(a, b));
        EXPECT_FALSE(File::Move(a, b));
        EXPECT_EQ(capture.Count(LogType::Error), 2u);
    }
    EXPECT_EQ(File::ReadAllText(b), "B");
    EXPECT_TRUE(File::Copy(a, b, true));
    EXPECT_EQ(File::ReadAllText(b), "A");
    // The target name is free, so no overwrite argument is needed.
    EXPECT_TRUE(File::Move(a, c));
    EXPECT_FALSE(File::Exists(a));
    EXPECT_EQ(File::ReadAllText(c), "A");
    EXPECT_TRUE(File::Delete(c));
    EXPECT_FALSE(File::Exists(c));
}

TEST_F(FileTest, FolderListingFiltersAndSortsByName) {
    ASSERT_TRUE(Directory::CreateDirectory(temp / "x/y/z"));
    EXPECT_TRUE(Directory::CreateDirectory(temp / "x/y/z"));  // existing is fine
    // A.png and a.png must be two files, so the test needs a file system that tells case apart;
    // elsewhere the counts below come out lower.
    for (const char* name : {"b.png", "a.png", "c.jpg", "A.png", "a.pngx", "noext"})
        File::WriteAllText(temp / name, name);
    ASSERT_TRUE(Directory::CreateDirectory(temp / "d.png"));  // a folder is never a file

    const std::string& t = temp.path();
    // Capitals sort before small letters, and the pattern must match the whole name, which leaves
    // out a.pngx. The folder d.png matches too but is no file.
    EXPECT_EQ(Directory::GetFiles(t, "*.png"), (std::vector<std::string>{t + "/A.png", t + "/a.png", t + "/b.png"}));
    EXPECT_EQ(Directory::GetFiles(t, "?.jpg"), std::vector<std::string>{t + "/c.jpg"});
    // The six files written above; the folders x and d.png are not counted.
    EXPECT_EQ(Directory::GetFiles(t).size(), 6u);
    // A star may match nothing, so a name that starts with "no" qualifies.
    EXPECT_EQ(Directory::GetFiles(t, "*no*"), std::vector<std::string>{t + "/noext"});
    EXPECT_EQ(Directory::GetDirectories(t), (std::vector<std::string>{t + "/d.png", t + "/x"}));

    LogCapture capture;
    EXPECT_TRUE(Directory::GetFiles(temp / "none").empty());
    EXPECT_FALSE(Directory::CreateDirectory(temp / "a.png/sub"));  // a file is in the way
    EXPECT_FALSE(Directory::Delete(temp / "x"));                   // not empty
    EXPECT_TRUE(capture.Contains("recursive", LogType::Error));
    // The second argument allows the nested folders to go as well.
    EXPECT_TRUE(Directory::Delete(temp / "x", true));
    EXPECT_FALSE(Directory::Exists(temp / "x"));
}

TEST_F(FileTest, FileTimesAreLocalReadingsOfTheClock) {
    // Only the offset matters here: file times are read and set in this zone, whatever the fixed
    // date says.
    Clock::SetFixed(DateTime(2030, 1, 1), 120);  // UTC+2
    const std::string path = temp / "f.bin";
    File::WriteAllText(path, "x");
    const DateTime written(2024, 3, 5, 14, 30, 7, 250);
    const DateTime accessed(2023, 12, 31, 23, 59, 59, 0);
    ASSERT_TRUE(File::SetLastWriteTime(path, written));
    ASSERT_TRUE(File::SetLastAccessTime(path, accessed));
    // The access time was set after the write time, so a setter that touched both would fail here.
    EXPECT_EQ(File::GetLastWriteTime(path), written);  // setting one time keeps the other
    EXPECT_EQ(File::GetLastAccessTime(path), accessed);
    EXPECT_EQ(File::GetLastWriteTime(path).Kind(), DateTimeKind::Local);

    // The same instant read in UTC+0, and a UTC value given to a setter.
    Clock::SetFixed(DateTime(2030, 1, 1), 0);
    // 14:30 at UTC+2 is 12:30 at UTC; the file itself has not changed.
    EXPECT_EQ(File::GetLastWriteTime(path), DateTime(2024, 3, 5, 12, 30, 7, 250));
    ASSERT_TRUE(File::SetLastWriteTime(path, DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    Clock::SetFixed(DateTime(2030, 1, 1), -300);
    // The value was given as UTC, so midnight reads as 19:00 of the day before at UTC-5.
    EXPECT_EQ(File::GetLastWriteTime(path), DateTime(2023, 12, 31, 19, 0, 0));
}

}  // namespace
}  // namespace engine
