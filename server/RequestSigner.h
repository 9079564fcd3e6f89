#pragma once

#include <string>
#include <string_view>

namespace promotion_server {

// The signature a client must send for a body and timestamp: SHA-1 (lower-case hex) of
// body + timestamp + secret + key with every space removed and the characters sorted by
// UTF-16 code unit, encoded as UTF-8 (a surrogate left unpaired by the sort as U+FFFD).
class RequestSigner {
public:
    RequestSigner(std::string appSecretId, std::string appKey);

    std::string Sign(std::string_view body, std::string_view timestamp) const;
    // Compares in constant time, so the check leaks nothing about the expected value.
    bool Verify(std::string_view body, std::string_view timestamp, std::string_view sign) const;

private:
    std::string secretAndKey_;
};

}  // namespace promotion_server
