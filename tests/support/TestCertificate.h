#pragma once

#include <string>

namespace test_support {

// A throwaway self-signed certificate for 127.0.0.1 and localhost, made at test time so no
// key ever sits in the repository. The certificate file doubles as the client's CA bundle.
class TestCertificate {
public:
    // Writes the certificate and its private key as PEM; false (with `error`) on failure.
    static bool Write(const std::string& certPath, const std::string& keyPath, std::string& error);
};

}  // namespace test_support
