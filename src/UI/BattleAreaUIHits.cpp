/*
 * Turns each damage report from combat into floating labels and a lunge of the attacker's card.
 * OnDamageDisplay finds the cards of both units, puts the skill's name over the attacker, starts
 * the lunge for real hits and labels the target by the kind of result. The lunge runs as a routine
 * over several frames: it lifts the card onto a separate layer, moves it by world position and
 * finally hands it back to its side's grid. Cards can vanish between frames, so the routines hold
 * handles and test them after waiting.
 */
#include "Combat/CombatManager.h"
#include "Combat/DamageDisplayArgs.h"
#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Engine/Time.h"
#include "UI/BattleAreaUI.h"
#include "UI/FloatTip.h"
#include "UI/Palette.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr std::string_view DamageOverTimeName = "持续伤害";
constexpr std::string_view TauntName = "嘲讽";

constexpr Color TauntColor{1, 0.5f, 0};
constexpr Color StatusColor{0.5f, 0.8f, 1};
constexpr Color ShieldColor{0.3f, 0.7f, 1};
constexpr Color DodgeColor{0.8f, 0.8f, 0.8f};
constexpr Color DamageOverTimeColor{0.6f, 0.2f, 0.8f};
constexpr Color CriticalColor{1, 0.7f, 0.1f};
constexpr Color MessageColor{1, 0.8f, 0.2f};

constexpr FloatTipStyle HitTip{.Name = "DmgPopup",
                               .Rect = Anchors(0.1f, 0.6f, 0.9f, 1.3f),
                               .Seconds = 1.2f,
                               .Rise = 80,
                               .FadeFrom = 0.5f,
                               .Wraps = false};
constexpr FloatTipStyle CentreMessage{
    .Name = "FloatText", .Rect = Anchors(0.2f, 0.4f, 0.8f, 0.6f), .Rise = 0, .FadeFrom = 1, .Bold = false};

constexpr float RushShare = 0.85f;
constexpr float RushSeconds = 0.12f;
constexpr float HoldSeconds = 0.06f;
constexpr float ReturnSeconds = 0.18f;

struct Label {
    std::string Words;
    Color Tint;
    bool IsBold = false;
};

bool IsStatus(const DamageDisplayArgs& args) {
    // A zero result that carries a skill name is an effect such as "嘲讽", not a hit. Damage over
    // time is left out, so a tick of zero goes on to the later checks in TargetLabel.
    return args.Result.FinalDamage == 0 && !args.SkillName.empty() && args.SkillName != DamageOverTimeName;
}

bool IsGain(const DamageDisplayArgs& args) {
    // Healing and shields arrive as negative damage: -150 becomes "+150" in GainLabel.
    return args.Result.FinalDamage < 0;
}

Label GainLabel(const DamageDisplayArgs& args) {
    const std::string amount = fmt::format("+{}", RoundToInt64(-args.Result.FinalDamage));
    const std::string& name = args.SkillName;
    // Shields are told from healing only by these words in the skill's name, so a new shield skill
    // without one of them is drawn as healing.
    const bool isShield = Contains(name, "盾") || Contains(name, "壁") || Contains(name, "结界");
    return isShield ? Label{amount + "盾", ShieldColor} : Label{amount, Palette::BrightGreen};
}

Color DamageColor(const DamageDisplayArgs& args) {
    // The first match wins: a critical hit of true damage is white, though TargetLabel still makes
    // it bold and adds its "!".
    if (args.SkillName == DamageOverTimeName)
        return DamageOverTimeColor;
    if (args.Result.DamageType == DamageType::True)
        return White;
    return args.Result.IsCritical ? CriticalColor : Palette::BrightRed;
}

Label TargetLabel(const DamageDisplayArgs& args) {
    if (IsStatus(args))
        return {args.SkillName, args.SkillName == TauntName ? TauntColor : StatusColor};
    if (IsGain(args))
        return GainLabel(args);
    if (args.Result.IsDodged)
        return {"闪避", DodgeColor};
    // A critical hit of 250 partly taken by a shield reads "-250!(盾)".
    return {fmt::format("-{}{}{}", RoundToInt64(args.Result.FinalDamage), args.Result.IsCritical ? "!" : "",
                        args.ShieldAbsorbed ? "(盾)" : ""),
            DamageColor(args), args.Result.IsCritical};
}

/// Every label keeps to its own clock and path: several over one card overlap.
void ShowDamageOnUnit(BattleSide::Slot& slot, const Label& label) {
    FloatTipStyle style = HitTip;
    style.Bold = label.IsBold;
    ShowFloatTip(slot.Card->Owner(), label.Words, label.Tint, style);
}

Routine Glide(Handle<SceneObject> card, Vec2 to, float seconds, float (*ease)(float)) {
    // If the card is already gone, the start equals the end and the loop below never runs.
    const Vec2 from = card ? card->WorldPosition() : to;
    for (float elapsed = 0; card && elapsed < seconds;) {
        elapsed += Time::Delta();
        // Clamping makes the last step land exactly on the goal: with frames of 0.05 s and a glide
        // of 0.12 s the shares are about 0.42, 0.83 and 1.
        card->SetWorldPosition(from + (to - from) * ease(Clamp01(elapsed / seconds)));
        co_await NextFrame();
    }
}

float Linear(float t) {
    return t;
}

float EaseOut(float t) {
    // Fast at first and slow at the end: half the time covers 0.75 of the way.
    return 1 - (1 - t) * (1 - t);
}

} // namespace

BattleSide::Slot* BattleAreaUI::FindSlotForUnit(const CombatUnit* unit) {
    BattleSide::Slot* const ally = _playerSide.SlotOf(unit, CombatManager::Get().GetPlayerUnits());
    return ally ? ally : _enemySide.SlotOf(unit, CombatManager::Get().GetEnemyUnits());
}

void BattleAreaUI::OnDamageDisplay(const DamageDisplayArgs& args) {
    // Set before the lookups, so that a report about units without cards counts too.
    _battleSlotsDirty = true;
    BattleSide::Slot* const attacker = FindSlotForUnit(args.Attacker);
    BattleSide::Slot* const target = FindSlotForUnit(args.Target);
    if (attacker && !args.SkillName.empty())
        ShowDamageOnUnit(*attacker, {args.SkillName, Palette::Gold});
    if (!target)
        return;
    // A card already lunging is left alone, since a second routine would pull on it as well and
    // take a point on the way for its resting place.
    if (attacker && !attacker->Lunge.IsRunning() && !IsStatus(args) && !IsGain(args))
        attacker->Lunge =
            StartRoutine(AttackAnimation(&attacker->Card->Owner(), target->Card->Owner().WorldPosition()));
    ShowDamageOnUnit(*target, TargetLabel(args));
}

Routine BattleAreaUI::AttackAnimation(Handle<SceneObject> attacker, Vec2 target) {
    // Both ends of the path are fixed at the start. With the target 100 units away the card goes
    // out 85, waits and returns, in about 0.36 s altogether.
    const Vec2 resting = attacker->WorldPosition();
    attacker->SetParent(*_attackAnimLayer, Keep::WorldPlacement);
    co_await Glide(attacker, resting + (target - resting) * RushShare, RushSeconds, Linear);
    co_await Seconds(HoldSeconds);
    co_await Glide(attacker, resting, ReturnSeconds, EaseOut);
    // The card may have been destroyed during the waits. The routine doesn't know its side, so
    // both are asked, and the one that doesn't own it does nothing. Gliding back restores only the
    // position; SendHome also restores parent, drawing order and layout.
    if (attacker) {
        _playerSide.SendHome(*attacker);
        _enemySide.SendHome(*attacker);
    }
}

void BattleAreaUI::ShowFloatingText(std::string_view message) {
    ShowFloatTip(Owner(), message, MessageColor, CentreMessage);
}

} // namespace Qavo
