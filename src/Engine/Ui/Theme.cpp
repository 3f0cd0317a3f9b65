/*
 * Finds colours and styles by scanning the children of the theme file's root element, so the first
 * of two with the same name is taken.
 */
#include "Engine/Ui/Theme.h"

#include "Engine/RunLocal.h"

namespace Qavo {

const Theme& Theme::Get() {
    return RunLocal<Theme>();
}

pugi::xml_node Theme::FindStyle(const std::string& name) const {
    return _file.Root().find_child_by_attribute("Style", "name", name.c_str());
}

std::string Theme::ResolveColor(const std::string& name) const {
    const pugi::xml_node color = _file.Root().find_child_by_attribute("Color", "name", name.c_str());
    return color ? color.attribute("value").value() : name;
}

} // namespace Qavo
