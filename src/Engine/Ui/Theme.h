#pragma once

#include "Engine/XmlAsset.h"

namespace Qavo {

/// The named colours and styles of "UI/Theme.xml".
class Theme {
public:
    /// Throws AssetError when the file is missing or bad.
    [[nodiscard]] static const Theme& Get();

    [[nodiscard]] const XmlAsset& File() const { return _file; }
    /// An empty node when there is none of that name.
    [[nodiscard]] pugi::xml_node FindStyle(const std::string& name) const;
    /// The value of the colour of that name; `name` itself when there is none.
    [[nodiscard]] std::string ResolveColor(const std::string& name) const;

private:
    XmlAsset _file{"UI/Theme.xml"};
};

} // namespace Qavo
