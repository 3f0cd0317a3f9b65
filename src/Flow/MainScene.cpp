#include "Flow/MainScene.h"

#include "Engine/Scene.h"
#include "Engine/Ui/TemplateReader.h"
#include "Flow/GameInitializer.h"
#include "UI/FunctionBarUI.h"

namespace Qavo {
namespace {

void RegisterComponents() {
    RegisterComponent<GameInitializer>("GameInitializer");
    RegisterComponent<FunctionBarUI>("FunctionBarUI");
}

} // namespace

void LoadMainScene() {
    RegisterComponents();
    Scene::Current().Load(*ReadTemplate("Scenes/Main.xml"));
}

} // namespace Qavo
