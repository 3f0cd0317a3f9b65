/*
 * Joins and splits the envelope at fixed offsets, and mends text from an envelope or a plain file
 * under the same size bound.
 */
#include "Save/SaveFileCrypto.h"

#include "Core/BuildSettings.h"
#include "Engine/Strings.h"
#include "Save/Crypto.h"
#include "Save/SaveLimits.h"

namespace Qavo::SaveFileCrypto {
namespace {

constexpr std::string_view Magic = "QAVO";
constexpr char FormatVersion = 1;
constexpr std::size_t IvLength = Crypto::AesBlockSize;
// 4 + 1 = 5, so the header takes 5 + 16 = 21 bytes.
constexpr std::size_t IvOffset = Magic.size() + sizeof FormatVersion;
constexpr std::size_t HeaderLength = IvOffset + IvLength;

// The digest's 32 bytes are the length that AES-256 needs. Another passphrase would leave existing
// files unreadable.
const std::string& Key() {
    static const std::string key = Crypto::Sha256(BuildSettings::SavePassphrase);
    return key;
}

} // namespace

std::string EncryptToBytes(std::string_view plainText) {
    const std::string iv = Crypto::RandomBytes(IvLength);
    return std::string(Magic) + FormatVersion + iv + Crypto::AesEncrypt(Key(), iv, plainText);
}

std::optional<std::string> DecryptFromBytes(std::string_view data) {
    // The size is tested first, which keeps the index in range. Even an empty text is padded to
    // one block, so the shortest envelope has 37 bytes.
    if (data.size() <= HeaderLength || !StartsWithMagic(data) || data[Magic.size()] != FormatVersion)
        return std::nullopt;
    std::optional<std::string> text =
        Crypto::AesDecrypt(Key(), data.substr(IvOffset, IvLength), data.substr(HeaderLength));
    if (!text || IsUtf8(*text))
        return text;
    // Mending can lengthen the text, as U+FFFD takes three bytes, hence the bound.
    return MendUtf8(*text, SaveLimits::MaxSaveFileBytes);
}

bool StartsWithMagic(std::string_view data) {
    return data.starts_with(Magic);
}

bool LooksLikeLegacyPlainJson(std::string_view data) {
    data = WithoutByteOrderMark(data);
    const std::size_t first = data.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && data[first] == '{';
}

std::optional<std::string> DecodeLegacyPlain(std::string_view data) {
    return MendUtf8(data, SaveLimits::MaxSaveFileBytes);
}

} // namespace Qavo::SaveFileCrypto
