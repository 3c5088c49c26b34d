#pragma once

#include "core/crypto/Crypto.h"
#include "data/DataEvents.h"

// The save cipher, AES-128 under the setting "keys.save", and its relatives. Cipher texts are Base64; a key text is cut
// or zero-filled to the cipher's key length. Any thread may call these.
namespace SecretHelper {
// These log a failure, an empty save key included, and give the empty text.
std::string AESEncrypt(const std::string& text);
std::string AESDecrypt(const std::string& text, Crypto::CipherMode mode = Crypto::CipherMode::CBC);
// `encrypted` when it decrypts to `plain`; else raises OnDataVerifyFailedArgs and gives the empty text.
std::string AESEncryptVerify(const std::string& plain, const std::string& encrypted, const std::string& key = "");

// A save cipher text with the plain text and the key that it was made from. The cipher chains its blocks, so a next
// text of the same thing keeps the cipher blocks before its first changed block, and their Base64 too: only what
// follows is enciphered and checked anew.
struct Enciphered {
  std::string key;
  std::string plain;
  std::string cipher;  // Before Base64.
  std::string text;
};
// The save cipher text of `plain`, as AESEncrypt gives it, once what was enciphered anew deciphers to its plain text;
// else the empty text, with a log line. `last`, the one enciphered before it for the same thing, becomes this one.
std::string AESEncryptChecked(const std::string& plain, Enciphered& last);

// The last plain bytes of a save cipher text, at least `bytes` of them where the text holds that many; empty, without
// a log line, when it does not decrypt. Only the last few blocks are deciphered.
std::string AESDecryptEnd(const std::string& text, size_t bytes);

// Whether the text has the shape of a save cipher text, whatever key it was written with.
bool IsCipherText(const std::string& text);

// An empty key means the save key, and an empty save key throws. The empty text stays empty; malformed input throws.
std::string AesEncrypt_ECB(const std::string& text, const std::string& key = "");
std::string AesDecrypt_ECB(const std::string& text, const std::string& key = "");

// These throw std::invalid_argument for the empty text.
std::string Base64Encode(const std::string& bytes);
std::string Base64Decode(const std::string& text);

// Base64 of the digest.
std::string SHA256Encrypt(const std::string& text);
std::string SHA512Encrypt(const std::string& text);

// DES in CBC mode, to read and write old formats; it protects nothing.
std::string DesEncode(const std::string& line, const std::string& key, const std::string& iv);
std::string DesDecode(const std::string& text, const std::string& key, const std::string& iv);

// A developer's self-test: logs a sample, its AES-CFB cipher bytes and their decryption. True when they match.
bool TestAES();
}  // namespace SecretHelper
