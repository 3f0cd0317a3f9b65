#pragma once

#include "Engine/Component.h"

#include <string>

namespace Qavo {

struct EquipmentData;
struct SaveData;
struct StageData;

/// Where the main scene enters the game. Once the sign-in gate is open it restores the save or has a character
/// created; from then on it moves from stage to stage and makes the periodic, pause and quit saves.
class GameInitializer final : public Component {
public:
    /// True from the moment a save is restored or a character is created.
    [[nodiscard]] static bool IsGameSessionActive();

    void StartNewGame(const std::string& playerName);
    /// Puts the values that every character is born with on the attribute sheet.
    static void InitPlayerAttributes();

    // For developers.

    void JumpToStageForDebug(int zeroBasedStageIndex);
    /// False when the storage ring is full.
    [[nodiscard]] static bool AddEquipmentToInventory(const EquipmentData& equipData);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Routine StartWhenTapLoginReady();
    void RunGameStartupAfterTapLogin();
    /// `notice` tells the player why there is no game, if there is a reason.
    void ShowCreateCharacterUI(std::string_view notice = {});
    void LoadGame(SaveData data);
    static void InitPlayer(const std::string& playerName);

    static Routine DelayStartBattle();
    static Routine NextStageDelay();
    static void StartCurrentStage();
    void OnBattleWon(const StageData& stage);

    static Routine AutoSaveLoop();
    static void TryPersistGameState();

    /// The wait before the current stage's first fight.
    RoutineHandle _stageStart;
    bool _savedDuringCurrentPause = false;
};

} // namespace Qavo
