#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Message digests as lower-case hexadecimal text, the form the promotion server sends and
// signs with. A failure of the crypto library logs an error and gives empty text, which
// never equals a real digest.
class Digest {
public:
    static std::string Md5Hex(std::span<const uint8_t> bytes);
    static std::string Md5Hex(std::string_view text);
    static std::string Sha1Hex(std::span<const uint8_t> bytes);
    static std::string Sha1Hex(std::string_view text);
    // MD5 of a file's bytes; empty text (with an error line) when the file cannot be read.
    static std::string Md5HexOfFile(const std::string& path);
};

}  // namespace engine
