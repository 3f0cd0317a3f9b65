#pragma once

#include <set>
#include <string>

namespace Qavo {

/// Finds out which templates of UI/Prefabs get onto the screen, whatever their copies are named.
class TemplateWatch {
public:
    /// Call it in every run, before the scene is loaded. The watch must outlive the run.
    void WatchThisRun();

    [[nodiscard]] const std::set<std::string>& NeverShown() const { return _neverShown; }
    [[nodiscard]] std::size_t ShownCount() const { return _all.size() - _neverShown.size(); }

private:
    std::set<std::string> _all;
    std::set<std::string> _neverShown;
};

} // namespace Qavo
