/*
 * Holds the byte-level steps of a transfer code: gzip, base64url, the shortened signature and the
 * fingerprint. Both gzip functions work through a z_stream that only borrows its input and output,
 * with a guard that frees zlib's state on every way out once the initialisation has succeeded.
 * Compressing throws on failure, while decompressing and decoding return the failure, since their
 * input comes from the player.
 */
#include "Core/BuildSettings.h"
#include "Save/Crypto.h"
#include "Save/SaveTransferCode.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Qavo::SaveTransferCode {
namespace {

/// The largest window, and the 16 by which zlib is told to use the gzip wrapper.
constexpr int GZipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Grows the output to `size` and points the stream at the part that it has not yet written.
void GiveRoom(z_stream& stream, std::string& output, std::size_t size) {
    // Resizing may move the buffer, so next_out is worked out again from total_out each time.
    output.resize(size);
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(size - stream.total_out);
}

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The compressor failed");
}

const std::string& GetHmacKey() {
    // Codes signed under one text fail under another, so changing TransferSigningText invalidates
    // the codes already handed out.
    static const std::string key = Crypto::Sha256(BuildSettings::TransferSigningText);
    return key;
}

} // namespace

std::string GZipCompress(std::string_view raw) {
    z_stream stream = StreamOver(raw);
    Require(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) ==
            Z_OK);
    const StreamGuard guard(&stream, deflateEnd);
    std::string compressed;
    // deflateBound gives an upper limit for this stream, so a single call with Z_FINISH has room
    // to reach the end; the spare bytes are cut off afterwards.
    GiveRoom(stream, compressed, deflateBound(&stream, raw.size()));
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END);
    compressed.resize(stream.total_out);
    return compressed;
}

std::optional<std::string> GZipDecompress(std::string_view compressed) {
    constexpr std::size_t Step = 256 << 10;
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, GZipWindowBits) != Z_OK)
        return std::nullopt;
    const StreamGuard guard(&stream, inflateEnd);
    std::string raw;
    int status = Z_OK;
    // With no room left zlib can still finish the stream, and otherwise reports that it is stuck.
    while (status == Z_OK) {
        // Room grows by 256 KiB at a time up to 8 MiB, so the output stays within that however
        // small the code is. Input that stops early also ends the loop, with a status other than
        // Z_STREAM_END.
        GiveRoom(stream, raw, std::min(stream.total_out + Step, MaxInflatedBytes));
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END)
        return std::nullopt;
    raw.resize(stream.total_out);
    return raw;
}

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Crypto::Base64Encode(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

TransferResult<std::string> Base64UrlDecode(std::string_view text) {
    // No number of bytes gives a length of 4k + 1.
    if (text.size() % 4 == 1)
        return {.Error = "Invalid base64url length"};
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Puts back the padding that Base64UrlEncode removed: 22 characters leave 2 over and get two
    // signs, while 24 leave none and get none.
    standard.append((4 - text.size() % 4) % 4, '=');
    std::optional<std::string> bytes = Crypto::Base64Decode(standard);
    if (!bytes)
        return {.Error = "Invalid base64url character"};
    return {.Value = std::move(bytes)};
}

std::string ComputeHmacTruncated(std::string_view toSign) {
    return Crypto::HmacSha256(GetHmacKey(), toSign).substr(0, HmacTruncatedBytes);
}

std::string FingerprintOf(std::string_view code) {
    constexpr std::size_t DigitsAtEachEnd = 6;
    if (code.empty())
        return "";
    const std::string digits = Crypto::ToHex(Crypto::Sha1(code));
    // SHA-1 gives 40 hex digits, of which the first and last six are shown around the ellipsis.
    return digits.substr(0, DigitsAtEachEnd) + "…" + digits.substr(digits.size() - DigitsAtEachEnd);
}

} // namespace Qavo::SaveTransferCode
