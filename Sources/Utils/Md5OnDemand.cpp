// The entry points of libcrypto that the MD5 digest uses, each handing its call to libcrypto
// opened on the first digest (see OnDemandLibrary). The application does not link libcrypto
// itself: only firmware updates need it.

#include <openssl/evp.h>

#include "Utils/OnDemandLibraries.h"

QUORVEL_ON_DEMAND_LIBRARY(libcrypto, libcryptoName)

#define QUORVEL_CRYPTO_ENTRY(...) QUORVEL_ON_DEMAND_ENTRY(libcrypto, __VA_ARGS__)

QUORVEL_CRYPTO_ENTRY(EVP_MD_CTX*, EVP_MD_CTX_new, (), (), nullptr)
QUORVEL_CRYPTO_ENTRY(void, EVP_MD_CTX_free, (EVP_MD_CTX * context), (context), (void)0)
QUORVEL_CRYPTO_ENTRY(const EVP_MD*, EVP_md5, (), (), nullptr)
QUORVEL_CRYPTO_ENTRY(int, EVP_DigestInit_ex,
                     (EVP_MD_CTX * context, const EVP_MD* type, ENGINE* engine),
                     (context, type, engine), 0)
QUORVEL_CRYPTO_ENTRY(int, EVP_DigestUpdate, (EVP_MD_CTX * context, const void* data, size_t count),
                     (context, data, count), 0)
QUORVEL_CRYPTO_ENTRY(int, EVP_DigestFinal_ex,
                     (EVP_MD_CTX * context, unsigned char* digest, unsigned int* size),
                     (context, digest, size), 0)
