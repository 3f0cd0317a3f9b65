#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The envelope of a save file: "QAVO", a version byte, a fresh 16-byte vector and the text under AES-256-CBC. It has
/// no integrity tag. Files from before the envelope hold plain JSON.
namespace Qavo::SaveFileCrypto {

/// Throws when the cipher fails.
[[nodiscard]] std::string EncryptToBytes(std::string_view plainText);
/// Bytes of the text that are not UTF-8 become U+FFFD, as in a plain file. None when the cipher fails, or when the
/// mended text would be larger than any save file.
[[nodiscard]] std::optional<std::string> DecryptFromBytes(std::string_view data);
[[nodiscard]] bool StartsWithMagic(std::string_view data);

[[nodiscard]] bool LooksLikeLegacyPlainJson(std::string_view data);
/// Bytes that are not UTF-8 become U+FFFD; a byte-order mark stays. None when that would make it larger than any save
/// file.
[[nodiscard]] std::optional<std::string> DecodeLegacyPlain(std::string_view data);

} // namespace Qavo::SaveFileCrypto
