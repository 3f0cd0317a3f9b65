/*
 * Connects the battle view's buttons and its auto-sell toggle to the combat manager and the
 * auto-sell settings. WireControls looks the controls up, attaches the handlers, subscribes to the
 * change events and then draws the current state once. Later clicks go to the manager or the
 * settings, while the two event handlers bring the controls' look back in line with them.
 */
#include "Combat/CombatManager.h"
#include "Core/EventCenter.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Save/SaveManager.h"
#include "UI/AutoSellEquipmentPanel.h"
#include "UI/BattleAreaUI.h"
#include "UI/UiTemplate.h"

namespace Qavo {
namespace {

constexpr std::string_view AlreadyChallenging = "已在挑战中";

void OnAutoSellEnabledToggleChanged(bool enabled) {
    // The setting is written before the save is requested, so the save starts with the new value
    // in place.
    AutoSellEquipmentSettings::SetEnabled(enabled);
    SaveManager::Get().SaveAsync();
}

} // namespace

void BattleAreaUI::WireControls() {
    _autoChallengeBtn = Owner().FindDescendant<Button>("AutoChallengeBtn");
    SetOnClick(_autoChallengeBtn, *this, [this] { ToggleAutoChallenge(); });
    SetOnClick(Owner().FindDescendant<Button>("ChallengeBtn"), *this, [this] { OnChallengeClick(); });
    EventCenter::Subscribe(Events::CombatAutoChallengeChanged, *this, [this](bool on) { OnAutoChallengeChanged(on); });
    // Draws the state that holds before any event has arrived, so the button must have been looked
    // up by now.
    OnAutoChallengeChanged(CombatManager::Get().IsAutoChallenge());

    SetOnClick(Owner().FindDescendant<Button>("AutoSellPanelBtn"), *this,
               [this] { AutoSellEquipmentPanel::Show(&Owner()); });
    _autoSellEnabledToggle = Owner().FindDescendant<Toggle>("AutoSellEnabledToggle");
    if (_autoSellEnabledToggle)
        _autoSellEnabledToggle->OnValueChanged.Replace(*this, OnAutoSellEnabledToggleChanged);
    EventCenter::Subscribe(Events::AutoSellEquipmentChanged, *this, [this] { SyncAutoSellToggleFromSettings(); });
    SyncAutoSellToggleFromSettings();
}

void BattleAreaUI::OnAutoChallengeChanged(bool enabled) {
    if (!_autoChallengeBtn)
        return;
    // The label names what the next click does, not the current state: while auto-challenge is on
    // it reads "停止挑战".
    _autoChallengeBtn->SetLabel(enabled ? "停止挑战" : "自动挑战");
    SetShown(_autoChallengeBtn->Owner().Find("Active"), enabled);
}

void BattleAreaUI::ToggleAutoChallenge() {
    CombatManager& combat = CombatManager::Get();
    combat.SetAutoChallenge(!combat.IsAutoChallenge());
    if (!combat.IsAutoChallenge())
        return;
    // After a normal fight the manager goes on to the boss by itself.
    const bool isFighting =
        combat.CurrentState() == BattleState::Loading || combat.CurrentState() == BattleState::InProgress;
    // During a fight no request is made, and the message appears only if that fight is the boss's.
    // Outside a fight the boss is requested at once, and results other than AlreadyInBossFight
    // pass without a message.
    if (isFighting ? combat.IsBossFight()
                   : combat.RequestBossChallenge(false) == BossChallengeRequestResult::AlreadyInBossFight)
        ShowFloatingText(AlreadyChallenging);
}

void BattleAreaUI::OnChallengeClick() {
    switch (CombatManager::Get().RequestBossChallenge(true)) {
    // A first click during a normal fight and a repeated one get the same answer.
    case BossChallengeRequestResult::OkQueuedAfterThisFight:
    case BossChallengeRequestResult::AlreadyQueuedAfterThisFight: return ShowFloatingText("本场结束后再挑战首领");
    case BossChallengeRequestResult::AlreadyInBossFight: return ShowFloatingText(AlreadyChallenging);
    case BossChallengeRequestResult::OkCountdownStarted:
    case BossChallengeRequestResult::Invalid: return;
    }
}

void BattleAreaUI::SyncAutoSellToggleFromSettings() {
    // Setting the toggle without notifying keeps a sync from running
    // OnAutoSellEnabledToggleChanged, which would write the setting back and save again.
    if (_autoSellEnabledToggle)
        _autoSellEnabledToggle->SetOnWithoutNotify(AutoSellEquipmentSettings::Enabled());
}

} // namespace Qavo
