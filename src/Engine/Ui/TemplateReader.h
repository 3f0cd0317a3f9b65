#pragma once

#include "Engine/SceneObject.h"

namespace Qavo {

namespace Detail {
void RegisterComponent(std::string name, void (*add)(SceneObject&));
}

/// Lets templates of this run put a T on an object with component="name".
template <class T>
void RegisterComponent(std::string name) {
    Detail::RegisterComponent(std::move(name), [](SceneObject& object) { object.Add<T>(); });
}

/// Builds the tree that an XML file describes, outside the scene; see docs/interface.md. Throws AssetError.
[[nodiscard]] std::unique_ptr<SceneObject> ReadTemplate(const std::string& file);

} // namespace Qavo
