#pragma once

// Only for adapter tests: they link OpenSSL.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace quorvel {

// A key and a self-signed certificate for 127.0.0.1, made for one test.
struct SelfSignedIdentity {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    SelfSignedIdentity() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        // The address the client connects to, so that host name verification passes.
        X509_EXTENSION* alternative =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, alternative, -1);
        X509_EXTENSION_free(alternative);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedIdentity() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    SelfSignedIdentity(const SelfSignedIdentity&) = delete;
    SelfSignedIdentity& operator=(const SelfSignedIdentity&) = delete;

    // Writes the certificate as PEM, for a client to trust.
    bool writeCertificate(const std::filesystem::path& path) const {
        FILE* file = std::fopen(path.c_str(), "w");
        if (file == nullptr) {
            return false;
        }
        const bool written = PEM_write_X509(file, certificate) == 1;
        return std::fclose(file) == 0 && written;
    }
};

}  // namespace quorvel
