/*
 * Supplies the steps of Singleton that do not depend on T.
 */
#include "Core/Singleton.h"

#include "Engine/Scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace Qavo::Detail {

SceneObject& SceneTop() {
    return Scene::Current().Top();
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    // Demangling can fail and give null; the raw type name then stands in.
    const std::string name = demangled ? demangled.get() : type.name();
    // "Qavo::RealmManager" gives "RealmManager". Without a colon, npos + 1 wraps to 0 and the
    // whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

void FailManagerGone(const std::type_info& type) {
    throw std::logic_error(ClassName(type) + " was used after the application quit");
}

} // namespace Qavo::Detail
