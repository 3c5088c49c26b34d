/*
 * Turns save texts into Base64 cipher text and back, with digests, DES and plain Base64 beside it.
 * The CBC methods take their key through AesKey and mostly answer a failure with an empty string,
 * while the ECB, DES and Base64 ones let exceptions reach the caller. AESEncryptChecked works from
 * one text to the next: the caller keeps an Enciphered and hands it back, so that blocks before
 * the first change are taken over and the rest goes through RunCipher.
 */
#include "data/save/SecretHelper.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

#include "core/MEventCentre.h"
#include "core/Settings.h"
#include "data/DataEvents.h"

namespace {

using Crypto::CipherMode;

constexpr size_t kAesBytes = 16, kDesBytes = 8;

// Cuts or fills with zero bytes: for a length of 16, a text of 20 bytes keeps its first 16 and one
// of 5 gains 11 zeros. OpenSSL reads as many key and IV bytes as the cipher needs without knowing
// the string's size.
std::string Fitted(std::string text, size_t length) {
  text.resize(length, '\0');
  return text;
}

// An empty key would be sixteen zero bytes, which anyone can read.
std::string AesKey(const std::string& text = "") {
  const std::string key = text.empty() ? Settings::Get("keys.save") : text;
  if (key.empty()) throw std::runtime_error("the setting keys.save is empty");
  return Fitted(key, kAesBytes);
}

// Covers decoding and decrypting only. Callers work out `key` before the call, so what AesKey
// throws is not caught here.
std::string DecryptOrEmpty(const std::string& text, const std::string& key, CipherMode mode) {
  try {
    return Crypto::AesDecrypt(Crypto::Base64Decode(text), key, mode);
  } catch (const std::exception& error) {
    LogWarning(fmt::format("==存档解密失败!:{}", error.what()));
    return "";
  }
}

// Gives back the caller's own string, so the reference lasts only as long as that argument.
const std::string& NotEmpty(const std::string& source) {
  if (source.empty()) throw std::invalid_argument("source is not valid");
  return source;
}

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// `key` and `iv` must already have the cipher's lengths. In the block modes, decrypting fails at
// the final step when the padding is wrong, which ends in the exception below.
std::string RunCipher(const EVP_CIPHER* cipher, bool encrypt, const std::string& input, const std::string& key,
                      const std::string& iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding makes the output up to one block longer than the input.
  std::vector<unsigned char> output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0, tail = 0;
  const bool done =
      context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), encrypt) &&
      EVP_CipherUpdate(context.get(), output.data(), &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
  if (!done) throw std::runtime_error("the cipher refused its input");
  return {output.begin(), output.begin() + body + tail};
}

// Fetched once: a cipher named anew is looked up again for every text.
const EVP_CIPHER* SaveCipher() {
  // Never freed, as it serves until the process ends. A failed fetch is remembered too, so each
  // later call throws.
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  if (!cipher) throw std::runtime_error("the save cipher is missing");
  return cipher;
}

// Compares eight bytes at a time, then singly to find the exact place: with 21 equal bytes, two
// steps reach 16 and five more reach 21.
size_t SharedStart(std::string_view a, std::string_view b) {
  const size_t most = std::min(a.size(), b.size());
  size_t at = 0;
  while (at + sizeof(uint64_t) <= most && std::memcmp(a.data() + at, b.data() + at, sizeof(uint64_t)) == 0) {
    at += sizeof(uint64_t);
  }
  while (at < most && a[at] == b[at]) ++at;
  return at;
}

// The bytes of Base64 text that this process made, without blanks and in whole groups.
std::string DecodeOwnBase64(std::string_view text) {
  std::string bytes(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (size != static_cast<int>(bytes.size())) throw std::runtime_error("not Base64 text");
  // EVP_DecodeBlock counts each '=' as a zero byte, so the size matches whole groups until here.
  // "QUI=" decodes to three bytes, of which one is dropped; without '=' the minimum makes the cut
  // zero.
  bytes.resize(bytes.size() - (text.size() - std::min(text.find('='), text.size())));
  return bytes;
}

// OpenSSL no longer offers single DES by default, but triple DES with one key three times is the same cipher.
std::string RunDes(bool encrypt, const std::string& input, const std::string& key, const std::string& iv) {
  const std::string single = Fitted(key, kDesBytes);
  return RunCipher(EVP_des_ede3_cbc(), encrypt, input, single + single + single, Fitted(iv, kDesBytes));
}

}  // namespace

std::string SecretHelper::AESEncrypt(const std::string& text) {
  try {
    return Crypto::Base64Encode(Crypto::AesEncrypt(text, AesKey(), CipherMode::CBC));
  } catch (const std::exception& error) {
    LogWarning(fmt::format("==存档加密错误!:{}", error.what()));
    return "";
  }
}

// `last` must belong to the same run of texts, and is replaced only once the new part has passed
// its check. If the plain texts share 40 bytes, two blocks, 32 bytes, are kept and enciphering
// starts at byte 32.
std::string SecretHelper::AESEncryptChecked(const std::string& plain, Enciphered& last) {
  try {
    Enciphered next{AesKey(), plain, {}, {}};
    // The blocks that both plain texts hold whole and alike.
    const size_t kept =
        last.key == next.key && !last.cipher.empty() ? SharedStart(plain, last.plain) / kAesBytes * kAesBytes : 0;
    // CBC mixes each block with the cipher block before it, so the last kept one serves as the IV
    // of the tail.
    const std::string chain =
        kept == 0 ? std::string(kAesBytes, '\0') : last.cipher.substr(kept - kAesBytes, kAesBytes);
    // May be empty when all of the plain text is kept; the padding still yields one block.
    const std::string tail = plain.substr(kept);
    const std::string enciphered = RunCipher(SaveCipher(), true, tail, next.key, chain);
    next.cipher = last.cipher.substr(0, kept) + enciphered;
    // Base64 takes three bytes at a time.
    const size_t keptBytes = kept / 3 * 3, keptText = keptBytes / 3 * 4;
    // Starts at a group of three, not at the block: with 32 bytes kept, 30 of them keep their 40
    // characters, and bytes 30 and 31 are encoded again with the tail.
    const std::string encoded = Crypto::Base64Encode(std::string_view(next.cipher).substr(keptBytes));
    // Only the new part is decoded and deciphered; the kept part was checked by the call that made
    // it.
    const bool checked = DecodeOwnBase64(encoded) == std::string_view(next.cipher).substr(keptBytes) &&
                         RunCipher(SaveCipher(), false, enciphered, next.key, chain) == tail;
    if (!checked) throw std::runtime_error("the cipher text does not give back its plain text");
    next.text = last.text.substr(0, keptText) + encoded;
    last = std::move(next);
    return last.text;
  } catch (const std::exception& error) {
    // With nothing remembered, the next call enciphers its whole text.
    last = {};
    LogWarning(fmt::format("==存档加密错误!:{}", error.what()));
    return "";
  }
}

// The outer catch is for AesKey, which throws when the setting is empty.
std::string SecretHelper::AESDecrypt(const std::string& text, CipherMode mode) {
  try {
    return DecryptOrEmpty(text, AesKey(), mode);
  } catch (const std::exception& error) {
    LogWarning(fmt::format("==存档解密失败!:{}", error.what()));
    return "";
  }
}

// Gives at least the last `bytes` bytes, or the whole text if it is shorter; the caller cuts off
// any excess. Failures are not logged.
std::string SecretHelper::AESDecryptEnd(const std::string& text, size_t bytes) {
  try {
    const std::string cipher = Crypto::Base64Decode(text);
    if (cipher.empty() || cipher.size() % kAesBytes != 0) return "";
    // Padding takes at most one block; the block before the first one read only gives it its chaining.
    const size_t blocks = bytes / kAesBytes + 2;
    if (cipher.size() <= blocks * kAesBytes) return Crypto::AesDecrypt(cipher, AesKey(), CipherMode::CBC);
    // For 100 bytes, `blocks` is 8 and nine blocks are deciphered. The first comes out as noise
    // without its predecessor and is dropped; the other 128 bytes, less 1 to 16 of padding, still
    // hold 100.
    const std::string plain = Crypto::AesDecrypt(
        std::string_view(cipher).substr(cipher.size() - (blocks + 1) * kAesBytes), AesKey(), CipherMode::CBC);
    return plain.substr(kAesBytes);
  } catch (const std::exception&) {
    return "";
  }
}

// Judges the form alone, without a key: any Base64 text of 16 bytes passes.
bool SecretHelper::IsCipherText(const std::string& text) {
  constexpr size_t kBlockBytes = 16;
  try {
    const std::string bytes = Crypto::Base64Decode(text);
    return !bytes.empty() && bytes.size() % kBlockBytes == 0;
  } catch (const std::exception&) {
    return false;
  }
}

// An empty `key` stands for the setting, and the exception for an empty setting reaches the
// caller. A mismatch is broadcast as well as answered with an empty string.
std::string SecretHelper::AESEncryptVerify(const std::string& plain, const std::string& encrypted,
                                           const std::string& key) {
  if (DecryptOrEmpty(encrypted, AesKey(key), CipherMode::CBC) == plain) return encrypted;
  MEventCentre::Broadcast(MEventType::OnDataVerifyFailedArgs, OnDataVerifyFailedArgs{});
  return "";
}

// Empty text is answered before the key is looked up, so it works even without the setting.
std::string SecretHelper::AesEncrypt_ECB(const std::string& text, const std::string& key) {
  return text.empty() ? "" : Crypto::Base64Encode(Crypto::AesEncrypt(text, AesKey(key), CipherMode::ECB));
}

std::string SecretHelper::AesDecrypt_ECB(const std::string& text, const std::string& key) {
  return text.empty() ? "" : Crypto::AesDecrypt(Crypto::Base64Decode(text), AesKey(key), CipherMode::ECB);
}

std::string SecretHelper::Base64Encode(const std::string& bytes) { return Crypto::Base64Encode(NotEmpty(bytes)); }

std::string SecretHelper::Base64Decode(const std::string& text) { return Crypto::Base64Decode(NotEmpty(text)); }

std::string SecretHelper::SHA256Encrypt(const std::string& text) { return Crypto::Base64Encode(Crypto::Sha256(text)); }

std::string SecretHelper::SHA512Encrypt(const std::string& text) {
  unsigned char digest[SHA512_DIGEST_LENGTH];
  SHA512(Bytes(text), text.size(), digest);
  // Encodes the 64 raw bytes, not their hex form, which gives 88 characters.
  return Crypto::Base64Encode(std::string(std::begin(digest), std::end(digest)));
}

// Only the first eight bytes of `key` and `iv` count, and DesDecode needs the same ones.
std::string SecretHelper::DesEncode(const std::string& line, const std::string& key, const std::string& iv) {
  return Crypto::Base64Encode(RunDes(true, line, key, iv));
}

std::string SecretHelper::DesDecode(const std::string& text, const std::string& key, const std::string& iv) {
  return RunDes(false, Crypto::Base64Decode(text), key, iv);
}

bool SecretHelper::TestAES() {
  const std::string sample = "0123456789", key(kAesBytes, '\x01'), iv(kAesBytes, '\x02');
  // CFB works as a stream without padding, so the ten sample bytes give ten cipher bytes. The key
  // and IV are local, so no setting is needed.
  const std::string encrypted = RunCipher(EVP_aes_128_cfb128(), true, sample, key, iv);
  const std::string decrypted = RunCipher(EVP_aes_128_cfb128(), false, encrypted, key, iv);
  for (const std::string& bytes : {sample, encrypted, decrypted}) LogInfo(Crypto::HexEncode(bytes));
  return decrypted == sample;
}
