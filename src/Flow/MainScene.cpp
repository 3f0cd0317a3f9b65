#include "Flow/MainScene.h"

#include "Engine/Scene.h"
#include "Engine/Ui/TemplateReader.h"

namespace Qavo {
namespace {

void RegisterComponents() {}

} // namespace

void LoadMainScene() {
    RegisterComponents();
    Scene::Current().Load(*ReadTemplate("Scenes/Main.xml"));
}

} // namespace Qavo
