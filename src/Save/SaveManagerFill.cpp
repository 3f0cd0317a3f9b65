/*
 * Copies the running game's state from its managers into one SaveData record, the opposite
 * direction to SaveRestore::Apply. FillSaveData stamps the record, then has it filled for player,
 * storage ring, companions, skills and cave, and last by the registered contributors. Small
 * conversion functions turn runtime types into plain record types, with enum values written as
 * names. Several lists are appended to rather than replaced, so the record must arrive empty, or
 * old entries stay in front of the new ones.
 */
#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Companion/CompanionManager.h"
#include "Companion/RecruitSystem.h"
#include "Core/EconomyManager.h"
#include "Core/UnixTimeUtc.h"
#include "Equipment/EquipmentManager.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "SDK/TapTapLoginManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveManager.h"
#include "Save/SaveSchemaMigration.h"
#include "Save/SavedItems.h"
#include "Skill/SkillManager.h"
#include "SpiritRoot/SpiritRootSystem.h"

#include <span>

namespace Qavo {
namespace {

// Keeps the order and all entries. For a record without a position, loading works the position out
// from the length of this list.
std::vector<SaveIntPair> SavedHistory(const std::vector<RealmPosition>& history) {
    std::vector<SaveIntPair> saved;
    saved.reserve(history.size());
    for (const RealmPosition position : history)
        saved.push_back({position.Major, position.Minor});
    return saved;
}

// The key is the attribute's name, not its number, so reordering the enum does no harm. On load,
// an entry whose key no longer parses is dropped with its points.
std::vector<SaveStringInt> SavedPoints(const AttributeSystem::PointMap& allocated) {
    std::vector<SaveStringInt> saved;
    for (const auto& [attribute, points] : allocated)
        saved.push_back({std::string(NameOf(attribute)), points});
    return saved;
}

// Bare slots get no entry. Each piece carries its slot's name, so the position in this list means
// nothing.
std::vector<SaveStringEquip> SavedWornPieces(const WornEquipment& worn) {
    std::vector<SaveStringEquip> saved;
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
        if (const auto& piece = worn[IndexOf(slot)])
            saved.push_back({std::string(NameOf(slot)), SavedItems::SerializeEquip(*piece)});
    return saved;
}

// An empty slot gives a blank record instead of being left out, because on load the position in
// the list is the slot's index. The test comes first since Data is dereferenced below it.
SaveItemSlot SavedRingSlot(const ItemSlot& slot) {
    if (slot.IsEmpty())
        return {};
    SaveItemSlot saved{.ItemId = slot.Data->Id, .Count = slot.Count};
    if (slot.Holds(ItemType::Equipment) && slot.Piece)
        saved.EquipInstance = SavedItems::SerializeEquip(*slot.Piece);
    return saved;
}

// The aptitude is written for all companions, but loading uses it only where no template bears the
// companion's name.
SaveCompanion SavedCompanion(const CompanionData& companion) {
    return {.Name = companion.Name,
            .Aptitude = companion.Aptitude(),
            .IsInFormation = companion.IsInFormation,
            .MajorIndex = companion.MajorIndex,
            .MinorLevel = companion.MinorLevel,
            .StarLevel = companion.StarLevel,
            .AvailablePoints = companion.AvailablePoints,
            .AllocatedPoints = SavedPoints(companion.AllocatedPoints),
            .BreakthroughHistory = SavedHistory(companion.BreakthroughHistory),
            .Equipment = SavedWornPieces(companion.Equipment),
            .ElixirSuccessBonus = companion.PendingElixirSuccessBonus,
            .BreakthroughPityBonus = companion.PendingBreakthroughFailurePityBonus,
            .InnateActiveSkillId = companion.InnateActiveSkillId,
            .InnatePassiveSkillId = companion.InnatePassiveSkillId};
}

// A vacant slot still gets an entry, so a skill in the third slot stays third in the list.
// EquipPlayerSkills takes the index as the slot.
std::vector<std::string> SavedSkillIds(std::span<const SkillSlot> slots) {
    std::vector<std::string> ids;
    for (const SkillSlot& slot : slots)
        ids.emplace_back(slot ? slot->Data->Id : "");
    return ids;
}

void FillPlayer(SaveData& data) {
    data.LingBi = EconomyManager::Get().LingBi();
    data.XianYuan = EconomyManager::Get().XianYuan();

    const RealmManager& realm = RealmManager::Get();
    data.Cultivation = realm.CurrentCultivation();
    data.MajorIndex = realm.CurrentMajorIndex();
    data.MinorLevel = realm.CurrentMinorLevel();
    data.BreakthroughHistory = SavedHistory(realm.GetBreakthroughHistory());
    data.PlayerElixirSuccessBonus = realm.PendingElixirSuccessBonus();
    data.PlayerBreakthroughPityBonus = realm.BreakthroughFailurePityBonus();

    data.AvailablePoints = AttributeSystem::Get().AvailablePoints();
    data.AllocatedPoints = SavedPoints(AttributeSystem::Get().GetAllocatedPoints());
    for (const FiveElement element : SpiritRootSystem::Get().GetPlayerRoots())
        data.PlayerSpiritRootElements.emplace_back(NameOf(element));
    data.PlayerEquipment = SavedWornPieces(EquipmentManager::Get().GetAllEquipment());
}

void FillStorageRing(SaveData& data) {
    const InventoryManager& ring = InventoryManager::Get();
    data.InventoryCapacity = ring.Capacity();
    data.InventorySlots.reserve(ring.Slots().size());
    for (const ItemSlot& slot : ring.Slots())
        data.InventorySlots.push_back(SavedRingSlot(slot));
    AutoSellEquipmentSettings::CopyToSave(data);
}

void FillCompanions(SaveData& data) {
    // A restored formation stands in the order of the records, so its members share out their places in the roster
    // in the order in which they stand.
    const CompanionManager& roster = CompanionManager::Get();
    // The companions outside the formation keep their places. With roster A, B, C and formation C,
    // A, the records come out as C, B, A, and loading rebuilds the formation C, A. The roster must
    // hold exactly as many companions with a positive index as the formation has members, or the
    // iterator runs past the end.
    auto nextMember = roster.FormationCompanions().begin();
    for (const auto& companion : roster.AllCompanions())
        data.Companions.push_back(SavedCompanion(roster.GetCharIndex(*companion) > 0 ? **nextMember++ : *companion));
    data.RecruitPoints = RecruitSystem::Get().RecruitPoints();
}

void FillSkills(SaveData& data) {
    const SkillManager& skills = SkillManager::Get();
    const SkillManager::SkillIds learned = skills.GetLearnedIds();
    data.LearnedSkillIds.assign(learned.begin(), learned.end());
    // The companions' records stay blank: their skills are innate.
    for (int charIndex = 0; charIndex <= CompanionManager::MaxFormationSize; ++charIndex) {
        // Index 0 is the player; the formation's places follow from 1, hence the inclusive upper
        // bound.
        const CharacterSkillSlots slots = charIndex == 0 ? skills.GetSlots(0) : CharacterSkillSlots{};
        data.SkillSlots.push_back({charIndex, SavedSkillIds(slots.ActiveSkills), SavedSkillIds(slots.PassiveSkills)});
    }
}

} // namespace

void SaveManager::FillSaveData(SaveData& data) const {
    // The label keeps SaveStore from resetting the music settings, which it does for "1.0". The
    // current schema version makes ApplyIfNeeded skip its steps, so refunds are not paid again.
    data.Version = SaveSchemaMigration::CurrentFormatLabel;
    data.SaveSchemaVersion = SaveSchemaMigration::CurrentSchemaVersion;
    data.SaveTime = UnixTimeUtc::NowSeconds();
    data.PlayerName = _playerName;
    data.TapTapOpenId = TapTapLoginManager::OpenId();
    data.PlayerStarLevel = SaveBridge::Get().PlayerStarLevel;
    data.CurrentStageIndex = SaveBridge::Get().CurrentStageIndex;
    FillPlayer(data);
    FillStorageRing(data);
    FillCompanions(data);
    FillSkills(data);
    // The checkpoint call precedes the copy, so that the copy has whatever state it leaves behind.
    CaveManager::Get().OnBeforeSaveCheckpoint();
    CaveManager::Get().CopyToSaveData(data);
    // The contributors come last and get the filled record, so they can read what stands above and
    // also overwrite it.
    for (const Contributor& contribute : _contributors)
        contribute(data);
}

} // namespace Qavo
