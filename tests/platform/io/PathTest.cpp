/*
 * Pins the text rules of Path: where a path splits into folder, name, stem and extension, and how
 * parts are joined or an extension swapped. Both tests compare returned strings with literals and
 * create no files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Path.h"

namespace engine {
namespace {

TEST(Path, NamePartsOfATable) {
    struct Case {
        std::string path, name, stem, extension, folder;
    };
    // The last dot splits the name, so "/c.tar.gz" gives "c.tar" and ".gz". Stem plus extension
    // rebuilds the name, except for "file.", whose closing dot lands in neither.
    const std::vector<Case> cases = {
        {"a/b/c.jpg", "c.jpg", "c", ".jpg", "a/b"},
        {"c.jpg", "c.jpg", "c", ".jpg", ""},
        {"/c.tar.gz", "c.tar.gz", "c.tar", ".gz", "/"},
        {"a.b/noext", "noext", "noext", "", "a.b"},  // a dot in a folder is no extension
        {"dir/file.", "file.", "file", "", "dir"},
        {"dir/.hidden", ".hidden", "", ".hidden", "dir"},
        {"dir/", "", "", "", "dir"},
        {"", "", "", "", ""},
        {"win\\name.png", "win\\name.png", "win\\name", ".png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Path::GetFileName(c.path), c.name);
        EXPECT_EQ(Path::GetFileNameWithoutExtension(c.path), c.stem);
        EXPECT_EQ(Path::GetExtension(c.path), c.extension);
        EXPECT_EQ(Path::GetDirectoryName(c.path), c.folder);
    }
}

TEST(Path, CombineAndChangeExtension) {
    EXPECT_EQ(Path::Combine("a", "b"), "a/b");
    EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
    EXPECT_EQ(Path::Combine("", "b"), "b");
    EXPECT_EQ(Path::Combine("a", ""), "a");
    EXPECT_EQ(Path::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(Path::Combine("a", "b", "c.png"), "a/b/c.png");

    EXPECT_EQ(Path::ChangeExtension("a/b.jpg", "png"), "a/b.png");
    EXPECT_EQ(Path::ChangeExtension("a/b.jpg", ".png"), "a/b.png");
    // The dot belongs to the folder, so there is no extension to replace and ".png" is appended to
    // "b".
    EXPECT_EQ(Path::ChangeExtension("a.d/b", "png"), "a.d/b.png");
    EXPECT_EQ(Path::ChangeExtension("a/b.jpg", ""), "a/b");
    EXPECT_EQ(Path::ChangeExtension("a/b.", "png"), "a/b.png");
}

}  // namespace
}  // namespace engine
