#pragma once

#include "Combat/BattleCountdown.h"
#include "Core/Events.h"
#include "UI/BattleSide.h"
#include "UI/UiPrefabPaths.h"

#include <optional>

namespace Qavo {

/// The battle area of the main screen. It shows the combat manager's fights and has no part in them.
class BattleAreaUI final : public Component, public BattleCountdown {
public:
    void ShowCountdown(float seconds, std::string_view stageName, std::string_view waitingLabel) override;
    void ShowBossChallengeCountdown(float seconds) override;

private:
    struct BossDrop {
        std::string Name;
        Color Tint;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SubscribeToCombat();

    // The cards and the progress line.
    void OnBattleLayoutReset();
    void RebuildSlots();
    void ResetAllSlotPositions();
    void RefreshSlots();
    void OnTurnChanged(int turn);
    void StartCountdown(Routine countdown);
    Routine CountdownRoutine(float seconds, std::string stageName, std::string waitingLabel);
    Routine BossChallengeCountdownRoutine(float seconds);
    /// Shows the time that is left between the two texts.
    Routine CountDown(float seconds, std::string before, std::string after);

    // The controls.
    void WireControls();
    void OnAutoChallengeChanged(bool enabled);
    void ToggleAutoChallenge();
    void OnChallengeClick();
    void SyncAutoSellToggleFromSettings();

    // Rewards.
    void OnRewardGained(const StageReward& reward);
    void OnEquipDrop(const EquipmentData& equip);
    void ShowRewardFloat(std::string_view text, const Color& color, float yOffset);
    void ShowVictoryPopup(const StageData& stage);
    Routine VictoryCountdown(Handle<SceneObject> popup, Handle<Text> countdownText);

    // Labels and lunges.
    void OnDamageDisplay(const DamageDisplayArgs& args);
    void ShowFloatingText(std::string_view message);
    [[nodiscard]] BattleSide::Slot* FindSlotForUnit(const CombatUnit* unit);
    Routine AttackAnimation(Handle<SceneObject> attacker, Vec2 target);

    Handle<Text> _stageProgressText;
    Handle<SceneObject> _frontLine;
    Handle<Button> _autoChallengeBtn;
    Handle<Toggle> _autoSellEnabledToggle;
    BattleSide _playerSide{"PlayerSide", "PlayerSlot_", UiPrefabPaths::PlayerSlot};
    BattleSide _enemySide{"EnemySide", "EnemySlot_", UiPrefabPaths::EnemySlot};
    /// A lunging card lies here, above all the others.
    Handle<SceneObject> _attackAnimLayer;
    /// Where the area lay in the last frame: a new layout sends every lunging card home.
    Box _laidOutIn;
    Handle<SceneObject> _victoryPopup;
    std::optional<BossDrop> _lastBossDropEquip;
    bool _battleSlotsDirty = true;
    float _battleSlotPollTimer = 0;
    /// Set once the fight is over.
    std::optional<double> _enemySlotsHideAfterUnscaledTime;
    RoutineHandle _countdownCoroutine;
};

} // namespace Qavo
