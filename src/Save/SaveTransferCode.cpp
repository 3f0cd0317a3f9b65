/*
 * Turns a game into one signed line of text and reads such a line back. Export makes the payload,
 * JSON, gzip and base64url in that order and signs the result; TryDecodeAndVerify undoes these
 * steps in reverse, and a step that fails returns a message for the player instead of a value.
 * TryPreview and TryImport both start there and then convert the payload, but only TryImport
 * refuses a code of another account. The signature has to pass before the body is decoded, so
 * unpacking and parsing see only text that was signed with the key.
 */
#include "Save/SaveTransferCode.h"

#include "Engine/Format.h"
#include "Engine/Strings.h"
#include "SDK/TapTapLoginManager.h"
#include "Save/Crypto.h"

#include <fmt/core.h>
#include <utf8cpp/utf8/core.h>

namespace Qavo::SaveTransferCode {
namespace {

/// Longer than every id and name that the game itself makes.
constexpr std::size_t MaxShownCharacters = 24;
constexpr std::size_t OpenIdPreviewCharacters = 6;

std::string Shortened(std::string_view text, std::size_t characters) {
    // A forged text may be megabytes long and be named in many lines, so only its start is looked at.
    constexpr std::size_t BytesToRead = 256;
    std::u32string shown = DecodeUtf8(text.substr(0, BytesToRead));
    std::erase_if(shown, [](char32_t c) { return IsControl(c) || c == U'\u2028' || c == U'\u2029'; });
    // A text longer than BytesToRead gets the ellipsis even when few characters survive the
    // erasing, because the rest of it was not looked at. With a limit of 6, "abcdef" is returned
    // whole and "abcdefgh" becomes "abcdef…".
    if (shown.size() <= characters && text.size() <= BytesToRead)
        return EncodeUtf8(shown);
    return EncodeUtf8(shown.substr(0, characters)) + "…";
}

/// Gives the body of a code that carries the right signature.
TransferResult<std::string_view> VerifySignature(std::string_view code) {
    if (code.empty())
        return {.Error = "迁移码为空"};
    if (!code.starts_with(HeaderV1))
        return {.Error = "迁移码格式不正确（缺少版本头 QAVO1.）"};
    // HeaderV1 itself ends in a dot, so the search finds at least that one, at index 5.
    // "QAVO1.abc" therefore gives 5, which is below the header's length of 6, and counts as
    // unsigned; "QAVO1.abc.xyz" gives 9, with "abc" as the body and "xyz" as the signature.
    const std::size_t separator = code.rfind('.');
    if (separator < HeaderV1.size())
        return {.Error = "迁移码格式不正确（签名缺失）"};

    const std::string_view signedText = code.substr(0, separator);
    const std::string_view body = signedText.substr(HeaderV1.size());
    const std::string_view signature = code.substr(separator + 1);
    if (body.empty() || signature.empty())
        return {.Error = "迁移码格式不正确（内容为空）"};
    const std::optional<std::string> provided = Base64UrlDecode(signature).Value;
    if (!provided)
        return {.Error = "迁移码校验失败（签名解码失败）"};
    if (!Crypto::FixedTimeEquals(ComputeHmacTruncated(signedText), *provided))
        return {.Error = "迁移码校验失败（可能被截断或篡改）"};
    // The body is a view into the caller's text and must not outlive it.
    return {.Value = body};
}

TransferResult<TransferPayload> DecodeBody(std::string_view body) {
    const std::optional<std::string> compressed = Base64UrlDecode(body).Value;
    if (!compressed)
        return {.Error = "迁移码内容损坏（Base64 解码失败）"};
    const std::optional<std::string> json = GZipDecompress(*compressed);
    if (!json)
        return {.Error = "迁移码内容损坏（解压失败）"};
    if (!utf8::is_valid(json->begin(), json->end()))
        return {.Error = "迁移码内容损坏（UTF-8 解码失败）"};

    std::optional<TransferPayload> payload;
    try {
        // The reader can fail in two ways, by throwing or by returning nothing, and each has its
        // own message.
        payload = ReadTransferJson(*json);
    } catch (const std::exception&) {
        return {.Error = "迁移码内容损坏（JSON 反序列化失败）"};
    }
    if (!payload)
        return {.Error = "迁移码内容损坏（空 JSON）"};
    if (payload->V != PayloadVersionV1)
        return {.Error = fmt::format("迁移码版本不支持（期望 {}，实际 {}）", PayloadVersionV1, payload->V)};
    return {.Value = std::move(payload)};
}

} // namespace

std::string Export(const SaveData& data) {
    const std::string body = Base64UrlEncode(GZipCompress(WriteTransferJson(BuildPayload(data))));
    const std::string signedText = std::string(HeaderV1) + body;
    // The signature covers the header and the body but not the dot in front of it, which is how
    // VerifySignature cuts the text.
    return signedText + '.' + Base64UrlEncode(ComputeHmacTruncated(signedText));
}

TransferResult<TransferPayload> TryDecodeAndVerify(std::string_view code) {
    // A code is ASCII, so a text with more bytes than the field takes characters is none, and it is refused before
    // anything reads it whole.
    const std::string_view trimmed = TrimmedView(code);
    if (trimmed.size() > static_cast<std::size_t>(MaxCodeLength))
        return {.Error = fmt::format("迁移码过长（超过 {} 个字符）", Grouped(MaxCodeLength))};
    const auto [body, error] = VerifySignature(trimmed);
    if (!body)
        return {.Error = error};
    return DecodeBody(*body);
}

TransferAccountCheck CheckAccountBinding(const TransferPayload& payload) {
    const std::string& current = TapTapLoginManager::OpenId();
    TransferAccountCheck check{.SrcOpenId = payload.Src, .SrcNickname = payload.SrcN, .CurOpenId = current};
    // A code exported with nobody signed in has an empty Src and may be imported under any
    // account, or under none.
    check.AllowImport = payload.Src.empty() || payload.Src == current;
    if (check.AllowImport)
        return check;

    const std::string owner = DescribeAccount(payload.Src, payload.SrcN);
    if (current.empty())
        check.RejectReason = fmt::format("此迁移码属于 TapTap 账号「{}」，请先登录该账号再导入", owner);
    else
        check.RejectReason = fmt::format("迁移码来自账号「{}」，当前登录为「{}」，请切换到正确账号后重试", owner,
                                         DescribeAccount(current, TapTapLoginManager::Nickname()));
    return check;
}

TransferResult<TransferPreview> TryPreview(std::string_view code) {
    const auto [payload, error] = TryDecodeAndVerify(code);
    if (!payload)
        return {.Error = error};
    return {.Value = TransferPreview{PayloadToSaveData(*payload).Data, CheckAccountBinding(*payload)}};
}

TransferResult<TransferImport> TryImport(std::string_view code) {
    const auto [payload, error] = TryDecodeAndVerify(code);
    if (!payload)
        return {.Error = error};
    // The account is checked before the conversion, so a refused code gives only the reason and no
    // game data.
    if (const TransferAccountCheck check = CheckAccountBinding(*payload); !check.AllowImport)
        return {.Error = check.RejectReason};
    return {.Value = PayloadToSaveData(*payload)};
}

std::string ForDisplay(std::string_view text) {
    return Shortened(text, MaxShownCharacters);
}

std::string OpenIdPreview(std::string_view openId) {
    return Shortened(openId, OpenIdPreviewCharacters);
}

std::string DescribeAccount(std::string_view openId, std::string_view nickname) {
    return nickname.empty() ? OpenIdPreview(openId) : ForDisplay(nickname);
}

} // namespace Qavo::SaveTransferCode
