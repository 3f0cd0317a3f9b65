/*
 * Ties each event name to the type of data that goes with it. The payload types exist only as
 * template arguments: an Event object holds nothing but its name, so a payload is checked through
 * the constant's type and never stored here. Each constant is inline, so the whole program shares
 * one object for it. Event<> stands for an event that carries no data.
 */
#pragma once

#include <string>
#include <string_view>

namespace Qavo {

// A declaration is enough to name a payload type below, since Event never holds a Payload. Code
// that builds or reads one of these payloads needs its full definition.
struct CaveOfflineSummary;
struct DamageDisplayArgs;
struct DamageResult;
struct EquipmentData;
struct StageData;
struct StageReward;

/// An event's name together with its payload type, if it has one.
template <class... Payload>
struct Event {
    // A view, not a copy: the text must outlive the event. The constants below view string
    // literals, which last for the whole run.
    std::string_view Name;
};

namespace Events {

// clang-format off
inline constexpr Event<>                   AttributeChanged             {"Attribute_OnChanged"};
inline constexpr Event<>                   AutoSellEquipmentChanged     {"AutoSellEquipment_OnChanged"};
inline constexpr Event<CaveOfflineSummary> CaveOfflineSettled           {"Cave_OnOfflineSettled"};
inline constexpr Event<>                   CaveSpiritArrayUpgraded      {"Cave_OnSpiritArrayUpgraded"};
inline constexpr Event<>                   CaveStateChanged             {"Cave_OnStateChanged"};
inline constexpr Event<>                   CaveUpgraded                 {"Cave_OnUpgraded"};
inline constexpr Event<std::string>        CaveSuccessTip               {"Cave_UISuccessTip"};
inline constexpr Event<std::string>        CharacterNameChanged         {"Character_OnNameChanged"};
// The string does not follow from the constant's name by a fixed rule: this one has no "On", while
// CombatTurnChanged has it. Search for both spellings when tracing an event.
inline constexpr Event<bool>               CombatAutoChallengeChanged   {"Combat_AutoChallengeChanged"};
inline constexpr Event<>                   CombatBattleLayoutReset      {"Combat_OnBattleLayoutReset"};
inline constexpr Event<>                   CombatBattleLost             {"Combat_OnBattleLost"};
inline constexpr Event<StageData>          CombatBattleWon              {"Combat_OnBattleWon"};
// Its payload type differs from that of CombatDamageDisplay, so the compiler can tell the two
// damage events apart.
inline constexpr Event<DamageResult>       CombatDamageDealt            {"Combat_OnDamageDealt"};
inline constexpr Event<DamageDisplayArgs>  CombatDamageDisplay          {"Combat_OnDamageDisplay"};
inline constexpr Event<EquipmentData>      CombatEquipDrop              {"Combat_OnEquipDrop"};
inline constexpr Event<StageReward>        CombatRewardGained           {"Combat_OnRewardGained"};
inline constexpr Event<int>                CombatTurnChanged            {"Combat_OnTurnChanged"};
// This constant and CombatTurnChanged are both Event<int>, so the type cannot catch a mix-up
// between them; only Name tells them apart.
inline constexpr Event<int>                CombatWaveCleared            {"Combat_OnWaveCleared"};
inline constexpr Event<>                   CompanionBreakthroughFailed  {"Companion_OnBreakthroughFailed"};
inline constexpr Event<>                   CompanionBreakthroughSuccess {"Companion_OnBreakthroughSuccess"};
inline constexpr Event<>                   CompanionFormationChanged    {"Companion_OnFormationChanged"};
inline constexpr Event<>                   CompanionListChanged         {"Companion_OnListChanged"};
inline constexpr Event<>                   EconomyChanged               {"Economy_OnChanged"};
inline constexpr Event<>                   EquipmentChanged             {"Equipment_OnChanged"};
inline constexpr Event<>                   GemChanged                   {"Gem_OnChanged"};
inline constexpr Event<>                   InventoryChanged             {"Inventory_OnChanged"};
inline constexpr Event<>                   RealmBreakthroughFailed      {"Realm_OnBreakthroughFailed"};
inline constexpr Event<>                   RealmBreakthroughSuccess     {"Realm_OnBreakthroughSuccess"};
inline constexpr Event<>                   SkillEquipped                {"Skill_OnEquipped"};
inline constexpr Event<std::string>        SkillLearned                 {"Skill_OnLearned"};
inline constexpr Event<std::string>        TapTapLoginSuccess           {"TapTap_LoginSuccess"};
inline constexpr Event<std::string>        FloatTip                     {"UI_OnFloatTip"};
// clang-format on

} // namespace Events
} // namespace Qavo
