#include "Flow/MainScene.h"

#include "Engine/Scene.h"
#include "Engine/Ui/TemplateReader.h"
#include "Flow/GameInitializer.h"
#include "SDK/NativePrivacySyncAndroid.h"
#include "SDK/TapTapLoginManager.h"
#include "UI/CompanionPanelUI.h"
#include "UI/FunctionBarUI.h"

namespace Qavo {
namespace {

void RegisterComponents() {
    RegisterComponent<TapTapLoginManager>("TapTapLoginManager");
    RegisterComponent<GameInitializer>("GameInitializer");
    RegisterComponent<CompanionPanelUI>("CompanionPanelUI");
    RegisterComponent<FunctionBarUI>("FunctionBarUI");
}

} // namespace

void LoadMainScene() {
    RegisterComponents();
    Scene::Current().Load(*ReadTemplate("Scenes/Main.xml"));
    NativePrivacySyncAndroid::SyncAfterSceneLoad();
}

} // namespace Qavo
