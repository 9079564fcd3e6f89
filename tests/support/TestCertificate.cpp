/*
 * Makes a P-256 key and a certificate signed with that same key, and saves both as PEM files.
 * Write fills in the certificate's fields, has AddExtension attach the extensions, signs the
 * result and opens the files last. If the key, an extension, the signature or a file fails, it
 * sets the error text and returns false.
 */
#include "tests/support/TestCertificate.h"

#include <cstdio>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace test_support {
namespace {

// One deleter with an overload per owned type, so early returns release everything. unique_ptr
// skips it for null, so fclose gets no null file.
struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Uses the certificate as both issuer and subject, as it is self-signed, and appends at the end
// (-1). X509_add_ext stores a copy, so ext still frees its own.
bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

}  // namespace

bool TestCertificate::Write(const std::string& certPath, const std::string& keyPath, std::string& error) {
    std::unique_ptr<EVP_PKEY, Free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    std::unique_ptr<X509, Free> cert(X509_new());
    if (!key || !cert) {
        error = "cannot make a key";
        return false;
    }
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // With the top bit clear (0xFF becomes 0x7F) the DER integer needs no padding byte.
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Versions count from zero: 2 means v3, which extensions require.
    X509_set_version(cert.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    // The public key must already be set, because "hash" is computed from it.
    if (!AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") ||
        !AddExtension(cert.get(), NID_subject_key_identifier, "hash")) {
        error = "cannot add the certificate's extensions";
        return false;
    }
    // Signed last, since the signature covers the fields above.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) {
        error = "cannot sign the certificate";
        return false;
    }
    std::unique_ptr<std::FILE, Free> certFile(std::fopen(certPath.c_str(), "wb"));
    std::unique_ptr<std::FILE, Free> keyFile(std::fopen(keyPath.c_str(), "wb"));
    if (!certFile || !keyFile || PEM_write_X509(certFile.get(), cert.get()) != 1 ||
        PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        error = "cannot write the certificate files";
        return false;
    }
    return true;
}

}  // namespace test_support
