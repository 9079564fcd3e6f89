/*
 * Checks MD5 and SHA-1 against published results, for text and byte input alike, and the MD5 of a
 * file that can't be opened. Digests are compared as strings, so the lower-case hex form is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/io/Digest.h"

namespace engine {
namespace {

struct DigestCase {
    std::string text;
    std::string md5;
    std::string sha1;
};

TEST(Digest, KnownVectorsAsLowerCaseHexFromTextAndBytes) {
    const std::vector<DigestCase> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<uint8_t> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(Digest::Md5Hex(c.text), c.md5);
        EXPECT_EQ(Digest::Md5Hex(bytes), c.md5);
        EXPECT_EQ(Digest::Sha1Hex(c.text), c.sha1);
        EXPECT_EQ(Digest::Sha1Hex(bytes), c.sha1);
    }
}

TEST(Digest, BytesWithZerosAreHashedWhole) {
    // A zero in the middle would end a C string, so hashing must go by length.
    const std::vector<uint8_t> bytes = {'a', 0, 'b'};
    EXPECT_NE(Digest::Md5Hex(bytes), Digest::Md5Hex("a"));
    // The explicit length 3 is needed: built from the literal alone, the view would stop after
    // "a".
    EXPECT_EQ(Digest::Md5Hex(bytes), Digest::Md5Hex(std::string_view("a\0b", 3)));
}

TEST(Digest, FileThatCannotBeReadGivesEmptyTextAndAnError) {
    LogCapture capture;
    // An empty string marks failure, since even empty input has a digest of 32 hex digits.
    EXPECT_EQ(Digest::Md5HexOfFile("/nonexistent/folder/file.bin"), "");
    EXPECT_TRUE(capture.Contains("/nonexistent/folder/file.bin", LogType::Error));
}

}  // namespace
}  // namespace engine
