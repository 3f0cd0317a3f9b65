#include "Save/Crypto.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace Qavo::Crypto {
namespace {

constexpr std::size_t AesKeySize = 32;
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded, std::string_view operation) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("{} failed", operation));
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The library counts in ints, and its output can be longer than its input.
int Length(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2)
        throw std::runtime_error("The data is too long");
    return static_cast<int>(bytes.size());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_size(algorithm), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "Hashing");
    return digest;
}

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view iv,
                                  std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && key.size() == AesKeySize && iv.size() == AesBlockSize &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv),
                                  direction == Direction::Encrypt) == 1,
            "Setting up the cipher");
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1)
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string tag(EVP_MD_size(EVP_sha256()), '\0');
    Require(HMAC(EVP_sha256(), key.data(), Length(key), In(bytes), bytes.size(), Out(tag), nullptr), "Signing");
    return tag;
}

bool FixedTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "Drawing random bytes");
    return bytes;
}

std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    std::optional<std::string> cipher = RunAes(Direction::Encrypt, key, iv, plain);
    Require(cipher.has_value(), "Encrypting");
    return std::move(*cipher);
}

std::optional<std::string> AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return RunAes(Direction::Decrypt, key, iv, cipher);
}

std::string Base64Encode(std::string_view bytes) {
    // The library ends its text with a null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // The library would accept white space and stray padding, and counts the padding as bytes.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Base64Alphabet) != std::string_view::npos)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    Require(EVP_DecodeBlock(Out(bytes), In(text), Length(text)) >= 0, "Decoding Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return digits;
}

} // namespace Qavo::Crypto
