#pragma once

#include "Save/SaveData.h"
#include "Save/TransferPayload.h"

namespace Qavo {

/// Whether a code may be imported under the account that is signed in.
struct TransferAccountCheck {
    std::string SrcOpenId;
    std::string SrcNickname;
    std::string CurOpenId;
    bool AllowImport = true;
    std::string RejectReason;
};

struct TransferPreview {
    SaveData Data;
    TransferAccountCheck AccountCheck;
};

struct TransferImport {
    SaveData Data;
    /// A line for the player about each entry that this build does not know.
    std::vector<std::string> Dropped;
};

/// What a code gave, or else the reason for the player.
template <class T>
struct [[nodiscard]] TransferResult {
    std::optional<T> Value;
    std::string Error;
};

/// A whole game as one line of text: "QAVO1.", the gzipped JSON of a TransferPayload, ".", and a signature of all that
/// comes before it; both in base64url. Nothing here touches the running game or its files.
namespace SaveTransferCode {

inline constexpr std::string_view HeaderV1 = "QAVO1.";
inline constexpr int PayloadVersionV1 = 1;
inline constexpr std::size_t HmacTruncatedBytes = 16;
/// Room for the code of the largest game; the import field takes as many characters, and a longer text is refused.
inline constexpr int MaxCodeLength = 250'000;
inline constexpr std::size_t MaxInflatedBytes = 8 << 20;

/// The code is bound to the account that is signed in, if one is.
[[nodiscard]] std::string Export(const SaveData& data);
/// Thirteen characters by which the player can tell codes apart; none for an empty code.
[[nodiscard]] std::string FingerprintOf(std::string_view code);

/// Succeeds also for a code of another account; the check says so.
TransferResult<TransferPreview> TryPreview(std::string_view code);
TransferResult<TransferImport> TryImport(std::string_view code);

/// A name or an id from a code, as it may be put into a message: on one line, and short.
[[nodiscard]] std::string ForDisplay(std::string_view text);
[[nodiscard]] std::string OpenIdPreview(std::string_view openId);
/// The nickname, or else the start of the id.
[[nodiscard]] std::string DescribeAccount(std::string_view openId, std::string_view nickname);

// The steps of the above.

[[nodiscard]] TransferPayload BuildPayload(const SaveData& data);
/// Looks at the body only after its signature has passed.
TransferResult<TransferPayload> TryDecodeAndVerify(std::string_view code);
[[nodiscard]] TransferAccountCheck CheckAccountBinding(const TransferPayload& payload);
/// The record is not migrated; that happens when its file is loaded.
[[nodiscard]] TransferImport PayloadToSaveData(const TransferPayload& payload);

[[nodiscard]] std::string GZipCompress(std::string_view raw);
/// Nothing unless it is a whole gzip stream of at most MaxInflatedBytes.
[[nodiscard]] std::optional<std::string> GZipDecompress(std::string_view compressed);
[[nodiscard]] std::string Base64UrlEncode(std::string_view bytes);
/// Its error names the fault in English; the import tells the player in words of its own.
TransferResult<std::string> Base64UrlDecode(std::string_view text);
[[nodiscard]] std::string ComputeHmacTruncated(std::string_view toSign);

} // namespace SaveTransferCode
} // namespace Qavo
