/*
 * Hashes a block of memory with OpenSSL and writes the result as hexadecimal text. The public
 * methods choose the algorithm and pass pointer and size to HexDigest, where library failures are
 * logged. The file variant loads the whole file into memory first.
 */
#include "platform/io/Digest.h"

#include <openssl/evp.h>

#include "platform/core/Debug.h"
#include "platform/io/File.h"

namespace engine {
namespace {

std::string HexDigest(const EVP_MD* md, const void* data, size_t size, const char* name) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (md == nullptr || EVP_Digest(data, size, digest, &length, md, nullptr) != 1) {
        Debug::LogError(std::string("Digest: ") + name + " failed in the crypto library");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Two characters per byte: the 16 bytes of MD5 give 32.
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so 0x4F becomes "4f".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace

std::string Digest::Md5Hex(std::span<const uint8_t> bytes) {
    return HexDigest(EVP_md5(), bytes.data(), bytes.size(), "MD5");
}

std::string Digest::Md5Hex(std::string_view text) { return HexDigest(EVP_md5(), text.data(), text.size(), "MD5"); }

std::string Digest::Sha1Hex(std::span<const uint8_t> bytes) {
    return HexDigest(EVP_sha1(), bytes.data(), bytes.size(), "SHA-1");
}

std::string Digest::Sha1Hex(std::string_view text) {
    return HexDigest(EVP_sha1(), text.data(), text.size(), "SHA-1");
}

std::string Digest::Md5HexOfFile(const std::string& path) {
    const auto bytes = File::ReadAllBytes(path);
    // ReadAllBytes has already logged the failure. An empty file is not one: it gives the digest
    // of zero bytes.
    if (!bytes) return {};
    return Md5Hex(std::span<const uint8_t>(*bytes));
}

}  // namespace engine
