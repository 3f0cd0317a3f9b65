#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

struct AudioClip;

/// Assets by path, written without the file's ending ("Audio/MainBgm"). A missing asset is null and is not logged.
namespace Resources {

[[nodiscard]] std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
/// The files of a folder that an XmlAsset can open, sorted by name.
[[nodiscard]] std::vector<std::string> ListXml(const std::string& folder);

} // namespace Resources
} // namespace Qavo
