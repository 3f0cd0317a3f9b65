#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Bytes travel as strings. A failure of the library itself throws std::runtime_error.
namespace Qavo::Crypto {

inline constexpr std::size_t AesBlockSize = 16;

[[nodiscard]] std::string Sha256(std::string_view bytes);
[[nodiscard]] std::string Sha1(std::string_view bytes);
[[nodiscard]] std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Takes a time that does not depend on where the two differ.
[[nodiscard]] bool FixedTimeEquals(std::string_view a, std::string_view b);
[[nodiscard]] std::string RandomBytes(std::size_t count);

/// AES-256 in CBC mode with PKCS7 padding; the key has 32 bytes and the vector 16.
[[nodiscard]] std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
/// Nothing when the length or the padding is wrong.
[[nodiscard]] std::optional<std::string> AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

/// The standard alphabet, padded with "=".
[[nodiscard]] std::string Base64Encode(std::string_view bytes);
/// Nothing unless the text is padded Base64 and nothing else.
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);
/// Two lower-case digits for each byte.
[[nodiscard]] std::string ToHex(std::string_view bytes);

} // namespace Qavo::Crypto
