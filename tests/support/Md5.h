#pragma once

#include <openssl/evp.h>

#include <cstdio>
#include <string>

// MD5 of the text in lower-case hexadecimal, straight from OpenSSL (not the library's helper).
inline std::string referenceMd5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string();
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}
