/*
 * Wraps OpenSSL's digests, random source and AES behind functions that take and return strings,
 * with Require turning each reported failure into an exception. Both AES front ends go through
 * AesPass: the padded modes by way of RunPadded, and GCM with a nonce and a tag around the body.
 * An AesPass serves one message, and its calls have an order: when decrypting, ExpectTag comes
 * before Run, and when encrypting, Tag comes after it.
 */
#include "core/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace {

constexpr size_t kAesBlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Require(bool ok, const char* failure) {
  if (!ok) throw std::runtime_error(failure);
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, kind, nullptr), "digest failed");
  return digest;
}

// One pass of AES over a whole message.
class AesPass {
 public:
  enum Direction { kDecrypt = 0, kEncrypt = 1 };

  AesPass(std::string_view mode, std::string_view key, std::string_view vector, Direction direction) {
    // The key's length picks the cipher: 32 bytes in CBC mode give "AES-256-CBC". A length AES
    // doesn't have, such as 10 bytes, gives "AES-80-CBC", which the lookup doesn't find.
    const std::string name = fmt::format("{}-{}-{}", AesGcm::ALGORITHM_NAME, key.size() * 8, mode);
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
    Require(cipher, "an AES key has 16, 24 or 32 bytes");
    Require(EVP_CipherInit_ex(m_Context.get(), cipher, nullptr, Bytes(key), Bytes(vector), direction),
            "the cipher could not be set up");
  }

  std::string Run(std::string_view input) {
    // Padding can add up to a whole block: 16 bytes of plain text become 32 of cipher text. The
    // resize below cuts off what wasn't used.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0, tail = 0;
    // The final step is where decryption checks the padding or, in GCM, the tag, so no output is
    // returned before that check has passed.
    Require(EVP_CipherUpdate(m_Context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(m_Context.get(), Buffer(output) + body, &tail),
            "wrong key or damaged cipher text");
    output.resize(body + tail);
    return output;
  }

  std::string Tag() {
    std::string tag(AesGcm::TAG_LEN, '\0');
    Require(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_GET_TAG, AesGcm::TAG_LEN, tag.data()), "no tag");
    return tag;
  }

  // Has to precede Run, whose final step compares this tag with the computed one. The tag is taken
  // by value because the control call wants a pointer that isn't const.
  void ExpectTag(std::string tag) {
    Require(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_SET_TAG, AesGcm::TAG_LEN, tag.data()), "bad tag");
  }

 private:
  // Owned by a member, so it is also freed when the constructor throws.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string RunPadded(std::string_view input, std::string_view key, Crypto::CipherMode mode,
                      AesPass::Direction direction) {
  const std::string zeroVector(kAesBlockSize, '\0');
  return AesPass(mode == Crypto::CipherMode::CBC ? "CBC" : "ECB", key, zeroVector, direction).Run(input);
}

}  // namespace

namespace Crypto {

std::string Base64Encode(std::string_view bytes) {
  // Every 3 bytes begun take 4 characters, and EVP_EncodeBlock adds a closing zero byte, hence the
  // extra 1. For 4 bytes the buffer has 9 characters and the text keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
  // Counts from the first '=' to the end, so "TQ==" gives 2 and text without one gives 0.
  // Requiring at most 2 and a closing '=' turns away "TQ=A".
  const size_t fill = packed.size() - std::min(packed.find('='), packed.size());
  Require(packed.size() % 4 == 0 && fill <= 2 && (fill == 0 || packed.back() == '='), "not Base64 text");

  std::string bytes(packed.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(packed), static_cast<int>(packed.size()));
  Require(size == static_cast<int>(bytes.size()), "not Base64 text");
  // EVP_DecodeBlock counts the bytes that '=' stands for as zeros: "TQ==" decodes to 3 bytes, of
  // which 1 is kept.
  bytes.resize(bytes.size() - fill);
  return bytes;
}

std::string HexEncode(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string HexDecode(std::string_view text) {
  Require(text.size() % 2 == 0, "not hexadecimal text");
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Parsing must use up both characters: "7g" stops after the first and is refused.
    Require(std::from_chars(pair, pair + 2, Buffer(bytes)[i], 16).ptr == pair + 2, "not hexadecimal text");
  }
  return bytes;
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Buffer(bytes), static_cast<int>(count)) == 1, "no secure random source");
  return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, CipherMode mode) {
  return RunPadded(plain, key, mode, AesPass::kEncrypt);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, CipherMode mode) {
  return RunPadded(cipher, key, mode, AesPass::kDecrypt);
}

}  // namespace Crypto

namespace AesGcm {

std::string Encrypt(std::string_view plainText, std::string_view secretKey) {
  // A fresh nonce for each message, because GCM breaks down when one key meets the same nonce
  // twice.
  const std::string nonce = Crypto::SecureRandomBytes(NONCE_LEN);
  AesPass pass("GCM", Crypto::HexDecode(secretKey), nonce, AesPass::kEncrypt);
  // Run in a statement of its own: inside the sum below, Tag could be evaluated before it.
  const std::string body = pass.Run(plainText);
  return Crypto::Base64Encode(nonce + body + pass.Tag());
}

std::string Decrypt(std::string_view cipherText, std::string_view secretKey) {
  const std::string bytes = Crypto::Base64Decode(cipherText);
  // Exactly 28 bytes is an empty text. Anything shorter would make the size subtractions below
  // wrap around.
  Require(bytes.size() >= NONCE_LEN + TAG_LEN, "the cipher text is too short");
  AesPass pass("GCM", Crypto::HexDecode(secretKey), bytes.substr(0, NONCE_LEN), AesPass::kDecrypt);
  pass.ExpectTag(bytes.substr(bytes.size() - TAG_LEN));
  return pass.Run(bytes.substr(NONCE_LEN, bytes.size() - NONCE_LEN - TAG_LEN));
}

}  // namespace AesGcm
