/*
 * Ties the component names used in scene and template files to the game's classes, then builds the
 * main scene from its template.
 */
#include "Flow/MainScene.h"

#include "Engine/Scene.h"
#include "Engine/Ui/TemplateReader.h"
#include "Flow/GameInitializer.h"
#include "SDK/NativePrivacySyncAndroid.h"
#include "SDK/TapTapLoginManager.h"
#include "UI/BattleAreaUI.h"
#include "UI/CompanionPanelUI.h"
#include "UI/FunctionBarUI.h"
#include "UI/LoginScreen.h"
#include "UI/TopResourceBarUI.h"

namespace Qavo {

// Each string must match the name written in the templates. A component that a template names
// needs its entry here.
void RegisterSceneComponents() {
    RegisterComponent<TapTapLoginManager>("TapTapLoginManager");
    RegisterComponent<LoginScreen>("LoginScreen");
    RegisterComponent<GameInitializer>("GameInitializer");
    RegisterComponent<CompanionPanelUI>("CompanionPanelUI");
    RegisterComponent<FunctionBarUI>("FunctionBarUI");
    RegisterComponent<TopResourceBarUI>("TopResourceBarUI");
    RegisterComponent<BattleAreaUI>("BattleAreaUI");
    RegisterComponent<UnitSlotUI>("UnitSlotUI");
}

void LoadMainScene() {
    RegisterSceneComponents();
    // The names must be registered by now, and the privacy sync below follows once the scene is
    // loaded.
    Scene::Current().Load(*ReadTemplate("Scenes/Main.xml"));
    NativePrivacySyncAndroid::SyncAfterSceneLoad();
}

} // namespace Qavo
