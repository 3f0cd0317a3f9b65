/*
 * Takes the game from an open sign-in gate to a running session, either by restoring a save or by
 * having a character created. Both paths put the same base attributes on the sheet, mark the
 * session active and schedule the first fight. Pause and quit saves depend on that mark, so
 * nothing is written through them while the player is still choosing a name. Music settings and
 * redeemed codes join each save through a callback that is registered before the save is loaded.
 */
#include "Flow/GameInitializer.h"

#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Combat/CombatManager.h"
#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Flow/GlobalBgmManager.h"
#include "Flow/RedeemCodeManager.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "SDK/NativePrivacySyncAndroid.h"
#include "SDK/TapTapLoginGate.h"
#include "SDK/TapTapLoginManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveData.h"
#include "Save/SaveManager.h"
#include "Save/SaveRestore.h"
#include "Save/SaveSchemaMigration.h"
#include "SpiritRoot/SpiritRootSystem.h"
#include "UI/CreateCharacterUI.h"
#include "UI/OfflineRewardPopupUI.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float AutoSaveSeconds = 30;
constexpr std::int64_t StartingLingBi = 10000;
constexpr std::int64_t StartingXianYuan = 100;

// Each pair becomes one flat modifier in InitPlayerAttributes.
constexpr std::pair<AttributeType, float> StartingAttributes[] = {
    {AttributeType::MaxHP, 100},          {AttributeType::MaxMP, 20},        {AttributeType::PhysicalAttack, 10},
    {AttributeType::PhysicalDefense, 5},  {AttributeType::MagicalAttack, 6}, {AttributeType::MagicalDefense, 3},
    {AttributeType::CultivationSpeed, 1},
};

/// Names the file that the player may take to someone who can mend it.
std::string UnreadableSaveNotice(const std::vector<std::string>& setAside) {
    // Only the first name is shown, even if several files were set aside.
    return setAside.empty() ? "存档无法读取" : fmt::format("存档无法读取，已另存为 {}", setAside.front());
}

void CopyFlowToSave(SaveData& data) {
    GlobalBgmManager::Get().CopyToSaveData(data);
    data.RedeemedCodes = RedeemCodeManager::Get().RedeemedCodes();
}

} // namespace

bool GameInitializer::IsGameSessionActive() {
    return SaveBridge::Get().IsGameSessionActive;
}

void GameInitializer::InitPlayerAttributes() {
    AttributeSystem& sheet = AttributeSystem::Get();
    // The earlier set goes first, so that a repeated call replaces the base values instead of
    // stacking them.
    sheet.RemoveModifiersBySource(ModifierSource::Race);
    for (const auto& [attribute, value] : StartingAttributes)
        sheet.AddModifier({.Attribute = attribute,
                           .Type = ModifierType::Flat,
                           .Source = ModifierSource::Race,
                           .Value = value,
                           .UniqueId = "Init_" + std::string(NameOf(attribute))});
}

void GameInitializer::OnCreate() {
    NativePrivacySyncAndroid::ApplyConsentFromLauncherIfNeeded();
    App().SetTargetFrameRate(TargetFrameRate);
}

void GameInitializer::OnStart() {
    StartRoutine(StartWhenTapLoginReady());
}

// Looks at the gate once a frame. If it is already open, the loop adds no wait.
Routine GameInitializer::StartWhenTapLoginReady() {
    while (!TapTapLoginGate::IsReleased())
        co_await NextFrame();
    RunGameStartupAfterTapLogin();
}

void GameInitializer::RunGameStartupAfterTapLogin() {
    Owner().GetOrAdd<OfflineRewardPopupUI>();
    // In place before either path below can schedule a fight, so that the first victory is heard
    // too.
    EventCenter::Subscribe(Events::CombatBattleWon, *this, [this](const StageData& stage) { OnBattleWon(stage); });

    SaveManager& saves = SaveManager::Get();
    // Registered before anything can be saved: StartNewGame writes a save at once, and it must
    // already carry the music settings and the codes.
    saves.AddContributor(CopyFlowToSave);
    saves.CleanupOrphanedGlobalSave();
    // Asked before loading. Together with an empty result from Load it tells a save that can't be
    // read, which needs a notice, from a first start, which doesn't.
    const bool hadSave = saves.HasSave();
    if (std::optional<SaveData> data = saves.Load())
        LoadGame(std::move(*data));
    else if (hadSave)
        ShowCreateCharacterUI(UnreadableSaveNotice(saves.SetAsideByLastLoad()));
    else
        ShowCreateCharacterUI();
    // After the save, or a player who muted the music would hear it while the save loads.
    GlobalBgmManager::Get().StartDefaultBgmIfAny();
    StartRoutine(AutoSaveLoop());
}

// When the panel can't be shown, the failure is only logged. No session starts then, because
// StartNewGame is reached through the panel's callback.
void GameInitializer::ShowCreateCharacterUI(std::string_view notice) {
    if (!Owner().Add<CreateCharacterUI>().Show([this](const std::string& name) { StartNewGame(name); }, notice))
        Log::Error("[GameInitializer] 无法加载创角预制体或缺少 CreateCharacterPanelRefs。"
                   "请确认 CreateCharacterPanel 在 Resources 中且 CreateCharacterPanelRefs 挂载正确。");
}

// Sets every starting value first, then writes the first save, then marks the session active. The
// panel is looked up rather than assumed, since this method is public and may run without one.
void GameInitializer::StartNewGame(const std::string& playerName) {
    if (auto* const panel = Owner().Get<CreateCharacterUI>())
        panel->Close();
    TapTapLoginManager::RestoreMainGameUiAfterLogin();
    RealmManager::Get().ResetRuntimeStateForLoad();
    SpiritRootSystem::Get().SetDefaultWasteSpiritRoots();
    InitPlayer(playerName);
    EconomyManager::Get().AddLingBi(StartingLingBi);
    EconomyManager::Get().AddXianYuan(StartingXianYuan);
    SaveBridge::Get().PlayerStarLevel = 0;
    // Counts from 0. StartCurrentStage reads it when the delayed start below is over.
    SaveBridge::Get().CurrentStageIndex = 0;
    CaveManager::Get().ApplyNewGameDefaults();
    CombatManager::Get().SetAutoChallenge(false);
    AutoSellEquipmentSettings::ResetToNewGameDefaults();

    SaveManager::Get().Save();
    // From here on TryPersistGameState writes; a pause or quit before this point leaves no save
    // through it.
    SaveBridge::Get().IsGameSessionActive = true;
    // The handle is kept so that JumpToStageForDebug can stop a pending start before it starts a
    // stage itself.
    _stageStart = StartRoutine(DelayStartBattle());
}

// Takes its own copy because the migration changes it. The migration comes first, so that every
// step after it reads data in the current layout. The base attributes go on before SaveRestore
// applies the saved state.
void GameInitializer::LoadGame(SaveData data) {
    SaveSchemaMigration::ApplyIfNeeded(data);
    SaveManager::Get().TakeIn(data);
    TapTapLoginManager::RestoreMainGameUiAfterLogin();
    CombatManager::Get().SetAutoChallenge(false);
    SaveRestore::PrepareRuntimeForLoad();
    InitPlayer(data.PlayerName);
    SaveRestore::Apply(data);
    RedeemCodeManager::Get().RestoreFromSave(data.RedeemedCodes);
    GlobalBgmManager::Get().ApplyFromSave(data);
    AutoSellEquipmentSettings::RestoreFromSave(data);
    // Last, because the rates depend on the stage and on everything that feeds the attribute sheet.
    CaveManager::Get().SettleOfflineRewardsIfNeeded();

    // Set only once the whole save is restored and the offline rewards are settled. The save that
    // follows then holds those rewards.
    SaveBridge::Get().IsGameSessionActive = true;
    SaveManager::Get().SaveAsync();
    _stageStart = StartRoutine(DelayStartBattle());
}

// Shared by a new game and a loaded one. The name is stored before it is announced, so listeners
// that ask the save manager get the new one.
void GameInitializer::InitPlayer(const std::string& playerName) {
    SaveManager::Get().SetPlayerName(playerName);
    InitPlayerAttributes();
    EventCenter::Publish(Events::CharacterNameChanged, playerName);
}

// Waits before it saves, so the first periodic save comes 30 seconds after startup.
Routine GameInitializer::AutoSaveLoop() {
    for (;;) {
        co_await Seconds(AutoSaveSeconds);
        SaveManager::Get().SaveAsync();
    }
}

void GameInitializer::OnApplicationPause(bool paused) {
    if (paused)
        TryPersistGameState();
    // Coming back clears the mark, so progress made after a pause is saved again at the next pause
    // or quit.
    _savedDuringCurrentPause = paused;
}

// A game that is ended while paused was already handled on entering the pause, so the second save
// is left out.
void GameInitializer::OnApplicationQuit() {
    if (!_savedDuringCurrentPause)
        TryPersistGameState();
}

void GameInitializer::TryPersistGameState() {
    if (IsGameSessionActive())
        SaveManager::Get().Save();
}

bool GameInitializer::AddEquipmentToInventory(const EquipmentData& equipData) {
    // The count is 1 or 0. A piece that is sold automatically on arrival still counts as added.
    return InventoryManager::Get().AddEquipmentItem(equipData) > 0;
}

} // namespace Qavo
