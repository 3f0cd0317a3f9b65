#include "Support/TemplateWatch.h"

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Flow/MainScene.h"

#include <functional>

namespace Qavo {
namespace {

/// Put on a template, it is copied with it, and starts when a copy has been active for a frame.
struct Mark final : Component {
    void CopyFrom(const Component& original) override { OnShown = static_cast<const Mark&>(original).OnShown; }
    void OnStart() override { OnShown(); }

    std::function<void()> OnShown;
};

} // namespace

void TemplateWatch::WatchThisRun() {
    RegisterSceneComponents();
    for (const std::string& file : Resources::ListXml("UI/Prefabs")) {
        const std::string path = file.substr(0, file.rfind('.'));
        if (_all.insert(path).second)
            _neverShown.insert(path);
        if (const SceneObject* const original = _neverShown.contains(path) ? Resources::LoadTemplate(path) : nullptr)
            const_cast<SceneObject*>(original)->Add<Mark>().OnShown = [this, path] { _neverShown.erase(path); };
    }
}

} // namespace Qavo
