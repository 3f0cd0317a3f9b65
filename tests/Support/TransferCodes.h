#pragma once

#include "Save/SaveTransferCode.h"

namespace Qavo {

/// A code with the right signature on any body.
inline std::string SignedCode(const std::string& body) {
    const std::string signedText = "QAVO1." + body;
    return signedText + '.' + SaveTransferCode::Base64UrlEncode(SaveTransferCode::ComputeHmacTruncated(signedText));
}

inline std::string CodeOfJson(std::string_view json) {
    return SignedCode(SaveTransferCode::Base64UrlEncode(SaveTransferCode::GZipCompress(json)));
}

} // namespace Qavo
