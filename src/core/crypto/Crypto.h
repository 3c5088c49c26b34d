#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Ciphers, digests and encodings over OpenSSL. Binary data travels in std::string.
// Malformed input, a key of the wrong length or a failed check throws std::runtime_error.
namespace Crypto {

enum class CipherMode { CBC, ECB };

std::string Base64Encode(std::string_view bytes);
// White space is passed over.
std::string Base64Decode(std::string_view text);
// Lower-case digits.
std::string HexEncode(std::string_view bytes);
std::string HexDecode(std::string_view text);

// Raw digests; pass them through HexEncode for text.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// From the system's secure source, never from the seeded game generator.
std::string SecureRandomBytes(size_t count);

// AES with PKCS#7 padding and a key of 16, 24 or 32 bytes. CBC starts from a zero vector.
std::string AesEncrypt(std::string_view plain, std::string_view key, CipherMode mode);
std::string AesDecrypt(std::string_view cipher, std::string_view key, CipherMode mode);

}  // namespace Crypto

// Authenticated encryption of a text: Base64 of nonce, cipher text and tag. The key is hexadecimal.
namespace AesGcm {

inline constexpr std::string_view ALGORITHM_NAME = "AES";
inline constexpr size_t NONCE_LEN = 12;
inline constexpr size_t TAG_LEN = 16;

std::string Encrypt(std::string_view plainText, std::string_view secretKey);
// Throws when the text is not Base64, is too short or has been tampered with.
std::string Decrypt(std::string_view cipherText, std::string_view secretKey);

}  // namespace AesGcm
