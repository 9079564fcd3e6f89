/*
 * Computes the signature expected for a request and checks a received one against it. Sign joins
 * the body, the timestamp and the stored secret and key, goes through UTF-16 to drop spaces and
 * sort, then hashes the UTF-8 form. The detour is needed because the order is defined on code
 * units, not on bytes. Verify calls Sign again, so both share one definition of the signature.
 */
#include "RequestSigner.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <openssl/crypto.h>

#include "DigestHex.h"

namespace promotion_server {
namespace {

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            // The lead byte decides how many continuation bytes follow. C0, C1 and F5 upward get
            // 0, as they could only start overlong forms or values above U+10FFFF.
            size_t need = (b >= 0xC2 && b <= 0xDF) ? 1 : (b >= 0xE0 && b <= 0xEF) ? 2 : (b >= 0xF0 && b <= 0xF4) ? 3 : 0;
            if (need && i + need < s.size()) {
                char32_t v = b & (0x3F >> need);
                bool ok = true;
                for (size_t k = 1; ok && k <= need; ++k) {
                    const auto c = static_cast<unsigned char>(s[i + k]);
                    if ((c & 0xC0) != 0x80) ok = false;
                    v = (v << 6) | (c & 0x3F);
                }
                const char32_t min = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
                // A failed check leaves len at 1, so only the lead byte is replaced and the next
                // one is tried afresh: E2 28 41 gives U+FFFD, '(' and 'A'.
                if (ok && v >= min && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                    cp = v;
                    len = need + 1;
                }
            }
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t u = s[i];
        // The sort puts high surrogates before low ones: two U+1F600 arrive as D83D D83D DE00 DE00
        // and come out as U+FFFD, U+1F600, U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            Append(out, 0xFFFD);
        } else {
            Append(out, u);
        }
    }
    return out;
}

}  // namespace

RequestSigner::RequestSigner(std::string appSecretId, std::string appKey)
    : secretAndKey_(std::move(appSecretId) + std::move(appKey)) {}

std::string RequestSigner::Sign(std::string_view body, std::string_view timestamp) const {
    std::string input;
    input.reserve(body.size() + timestamp.size() + secretAndKey_.size());
    input.append(body).append(timestamp).append(secretAndKey_);
    std::u16string units = ToUtf16(input);
    std::erase(units, u' ');
    std::sort(units.begin(), units.end());
    return DigestHex(ToUtf8(units), EVP_sha1());
}

bool RequestSigner::Verify(std::string_view body, std::string_view timestamp, std::string_view sign) const {
    const std::string expected = Sign(body, timestamp);
    // Without the empty check, an empty digest would match an empty sign. CRYPTO_memcmp reads the
    // same length from both sides, so the sizes must agree first.
    if (expected.empty() || sign.size() != expected.size()) return false;
    return CRYPTO_memcmp(expected.data(), sign.data(), expected.size()) == 0;
}

}  // namespace promotion_server
