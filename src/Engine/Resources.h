#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

class SceneObject;
struct AudioClip;
struct Sprite;

/// Assets by path, written without the file's ending ("Audio/MainBgm"). Each is loaded once for the run. A missing
/// asset is null and is not logged; a bad one is null and is logged.
namespace Resources {

/// A tree for SceneObject::Instantiate or Scene::Load.
[[nodiscard]] const SceneObject* LoadTemplate(std::string_view path);
[[nodiscard]] std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
[[nodiscard]] std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
/// The files of a folder that an XmlAsset can open, sorted by name.
[[nodiscard]] std::vector<std::string> ListXml(const std::string& folder);

} // namespace Resources
} // namespace Qavo
