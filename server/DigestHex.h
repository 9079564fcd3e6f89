#pragma once

#include <string>

#include <openssl/evp.h>

namespace promotion_server {

// The lower-case hex digest of `bytes` under `md` (EVP_md5(), EVP_sha1()); empty on failure.
std::string DigestHex(const std::string& bytes, const EVP_MD* md);

}  // namespace promotion_server
