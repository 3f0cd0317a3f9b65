#pragma once

#include "Engine/Scene.h"
#include "Flow/GameInitializer.h"
#include "Save/SaveJson.h"
#include "Save/SaveManager.h"
#include "Support/WorldTest.h"

namespace Qavo {

/// The game flow without the main screens.
class FlowTest : public WorldTest {
protected:
    /// Starts a run, up to the end of its start-up. No time passes, so the cave has added nothing.
    GameInitializer& Launch() {
        Start();
        auto& flow = Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
        RunFrame(0);
        return flow;
    }

    GameInitializer& LaunchFromFile(const std::string& bytes) {
        Quit();
        Files.Write("save.dat", bytes);
        return Launch();
    }

    GameInitializer& LaunchFrom(SaveData data) {
        data.Version = "1.1";
        data.SaveSchemaVersion = 4;
        return LaunchFromFile(SaveJson::Write(data));
    }

    static SaveData Running() { return SaveManager::Get().BuildCurrentSaveData(); }
    static SaveData OnDisk() { return SaveManager::Get().Load().value(); }
};

} // namespace Qavo
