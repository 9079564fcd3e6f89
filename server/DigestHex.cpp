/*
 * Hashes the bytes in one OpenSSL call and spells each digest byte as two digits, high half first,
 * so the byte 0x0a becomes "0a".
 */
#include "DigestHex.h"

namespace promotion_server {

std::string DigestHex(const std::string& bytes, const EVP_MD* md) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, md, nullptr)) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace promotion_server
