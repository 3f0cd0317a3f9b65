/*
 * Puts a record back into the managers. PrepareRuntimeForLoad has to run before Apply, because
 * Apply adds the saved balances and companions to what is there, and only ever enlarges the
 * storage ring. On the way, names are parsed into enums, positions are clamped and pieces are
 * rebuilt; an entry that fails this is skipped and the load goes on. Companions are restored
 * before skills, since the innate skills are taken from the formation. PlayerPositionOf and
 * StageIndexOf give callers the values that Apply uses, without restoring anything.
 */
#include "Save/SaveRestore.h"

#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Numbers.h"
#include "Equipment/EquipmentManager.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Save/SavedItems.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "SpiritRoot/SpiritRootSystem.h"

#include <algorithm>

namespace Qavo::SaveRestore {
namespace {

/// Old saves have no position; theirs follows from the length of the history.
template <class Character>
RealmPosition PositionOf(const Character& saved) {
    // A saved 0, 0 looks the same as no position, so a character at the very bottom takes this
    // second way too. One of the two above zero is enough to trust the pair: 0, 3 is used as it
    // stands.
    if (saved.MajorIndex > 0 || saved.MinorLevel > 0)
        return OnLadder({saved.MajorIndex, saved.MinorLevel});
    const int successes = SaturateToInt(std::ssize(saved.BreakthroughHistory));
    return OnLadder(RealmManager::GetRealmAfterSuccessfulBreakthroughCount(successes));
}

// Pairs that are off the ladder are clamped, not dropped, so the history keeps its length.
std::vector<RealmPosition> HistoryOf(const std::vector<SaveIntPair>& saved) {
    std::vector<RealmPosition> history;
    history.reserve(saved.size());
    for (const SaveIntPair pair : saved)
        history.push_back(OnLadder({pair.A, pair.B}));
    return history;
}

/// Hands `take` each entry whose key names a base attribute, in the saved order.
template <class Take>
void ForEachSavedPoint(const std::vector<SaveStringInt>& saved, const Take& take) {
    // Repeated keys are handed over one by one, and the caller decides what that means: PointsOf
    // overwrites, while RestoreCompanion adds up wisdom.
    for (const SaveStringInt& entry : saved)
        if (const auto attribute = ParseEnum<AttributeType>(entry.Key); attribute && IsBaseAttribute(*attribute))
            take(*attribute, entry.Value);
}

/// A repeated key keeps its last value.
AttributeSystem::PointMap PointsOf(const std::vector<SaveStringInt>& saved) {
    AttributeSystem::PointMap points;
    ForEachSavedPoint(saved, [&](AttributeType attribute, int value) { points[attribute] = value; });
    return points;
}

/// Hands `wear` each piece that can be rebuilt, with its slot.
template <class Wear>
void ForEachWornPiece(const std::vector<SaveStringEquip>& saved, const Wear& wear) {
    // A slot name that does not parse, an entry without a piece or a piece that cannot be rebuilt
    // just leaves the slot bare. Ownership of the piece passes to `wear`.
    for (const SaveStringEquip& entry : saved)
        if (const auto slot = ParseEnum<EquipmentSlot>(entry.SlotName); slot && entry.Equip)
            if (auto piece = SavedItems::RestoreEquip(*entry.Equip))
                wear(std::move(piece), *slot);
}

void RestoreRealm(const SaveData& data) {
    RealmManager& realm = RealmManager::Get();
    const RealmPosition position = PlayerPositionOf(data);
    realm.RestoreState(position.Major, position.Minor, data.Cultivation, HistoryOf(data.BreakthroughHistory));
    realm.SetPendingElixirSuccessBonus(data.PlayerElixirSuccessBonus);
    realm.SetBreakthroughFailurePityBonus(data.PlayerBreakthroughPityBonus);
}

// Names that do not parse, and None, are left out. If nothing remains, the default roots are set,
// so a damaged list does not leave the player without any.
void RestoreSpiritRoots(const SaveData& data) {
    std::vector<FiveElement> roots;
    for (const std::string& name : data.PlayerSpiritRootElements)
        if (const auto element = ParseEnum<FiveElement>(name); element && element != FiveElement::None)
            roots.push_back(*element);
    if (roots.empty())
        SpiritRootSystem::Get().SetDefaultWasteSpiritRoots();
    else
        SpiritRootSystem::Get().SetPlayerRoots(std::move(roots));
}

// An item that cannot be found leaves the slot empty. Equipment with a saved piece comes back as
// exactly one, whatever the saved count, and leaves the slot empty if the piece cannot be rebuilt.
// Everything else, including equipment without a piece, keeps its saved count.
void RestoreRingSlot(InventoryManager& ring, int index, const SaveItemSlot& saved) {
    std::optional<ItemData> item = SavedItems::ItemOf(saved);
    if (!item)
        return;
    if (item->Type != ItemType::Equipment || !SavedItems::HoldsPiece(saved.EquipInstance))
        ring.RestoreSlotFromSave(index, std::move(item), saved.Count, nullptr);
    else if (auto piece = SavedItems::RestoreEquip(*saved.EquipInstance))
        ring.RestoreSlotFromSave(index, std::move(item), 1, std::move(piece));
}

void RestoreStorageRing(const SaveData& data) {
    InventoryManager& ring = InventoryManager::Get();
    const int savedSlots = SaturateToInt(std::ssize(data.InventorySlots));
    // A record without a capacity falls back on the length of its slot list. The ring is not
    // shrunk: if it has 50 places, a saved 80 adds 30 and a saved 30 changes nothing.
    const int capacity = data.InventoryCapacity > 0 ? data.InventoryCapacity : savedSlots;
    if (capacity > ring.Capacity())
        ring.ExpandCapacity(capacity - ring.Capacity());
    // The capacity is asked for again after the enlargement, so an index the ring does not have is
    // not used even if it grew by less than was wanted.
    for (int index = 0; index < std::min(savedSlots, ring.Capacity()); ++index)
        RestoreRingSlot(ring, index, data.InventorySlots[index]);
    // Published once after the last slot, so that listeners find the whole ring filled.
    EventCenter::Publish(Events::InventoryChanged);
}

// Leaves IsInFormation to RestoreCompanions, which has to count the members across all records.
std::shared_ptr<CompanionData> RestoreCompanion(const SaveCompanion& saved) {
    auto companion = std::make_shared<CompanionData>();
    const RealmPosition position = PositionOf(saved);
    companion->Name = saved.Name;
    companion->MajorIndex = position.Major;
    companion->MinorLevel = position.Minor;
    companion->BreakthroughHistory = HistoryOf(saved.BreakthroughHistory);
    companion->StarLevel = saved.StarLevel;
    companion->PendingElixirSuccessBonus = saved.ElixirSuccessBonus;
    companion->PendingBreakthroughFailurePityBonus = Clamp01(saved.BreakthroughPityBonus);
    companion->InnateActiveSkillId = saved.InnateActiveSkillId;
    companion->InnatePassiveSkillId = saved.InnatePassiveSkillId;

    // Must be set before the loop, which adds to it. With 5 points available and two wisdom
    // entries of 3 and 2, the companion ends with 10.
    companion->AvailablePoints = saved.AvailablePoints;
    ForEachSavedPoint(saved.AllocatedPoints, [&](AttributeType attribute, int points) {
        // Companions once took points in wisdom; they get them back to spend, every entry of them.
        if (attribute == AttributeType::Wisdom)
            companion->AvailablePoints = SaturatingAdd(companion->AvailablePoints, points);
        else
            companion->AllocatedPoints[attribute] = points;
    });
    ForEachWornPiece(saved.Equipment,
                     [&](auto piece, EquipmentSlot slot) { companion->Equipment[IndexOf(slot)] = std::move(piece); });

    // The template's aptitude wins over the saved one, so a change to a template also reaches
    // companions in existing saves.
    const CompanionTemplate* const recruit = CompanionPool::TryGetTemplateByName(saved.Name);
    companion->SetAptitudeFromSave(recruit ? recruit->Aptitude : saved.Aptitude);
    // Both calls come after the saved fields are copied, so they work on the restored companion
    // and not on a blank one.
    companion->RecalculateBreakthroughBonuses();
    companion->FillInnateSkillIdsFromTemplateIfEmpty();
    return companion;
}

void RestoreCompanions(const SaveData& data) {
    CompanionList roster;
    roster.reserve(data.Companions.size());
    int members = 0;
    for (const SaveCompanion& saved : data.Companions) {
        std::shared_ptr<CompanionData> companion = RestoreCompanion(saved);
        // The first MaxFormationSize flagged records, in the order of the list, get the places.
        // Any flagged after them stay in the roster outside the formation.
        companion->IsInFormation = saved.IsInFormation && members < CompanionManager::MaxFormationSize;
        members += companion->IsInFormation ? 1 : 0;
        roster.push_back(std::move(companion));
    }
    CompanionManager::Get().AddCompanions(std::move(roster));
}

/// The manager refuses a slot that the player does not have and a skill that does not fit; those stay empty.
void EquipPlayerSkills(const std::vector<std::string>& ids, bool (SkillManager::*equip)(int, int, const SkillData&)) {
    // The index is the slot, so an id that is not found is passed over without moving the later
    // ones up. The 0 is the player's character index.
    for (int slot = 0; slot < std::ssize(ids); ++slot)
        if (const SkillData* const skill = SkillDatabase::FindById(ids[slot]))
            (SkillManager::Get().*equip)(0, slot, *skill);
}

void RestoreSkills(const SaveData& data) {
    // Learning comes first, so the skills are already known to the manager when they are put into
    // slots.
    for (const std::string& id : data.LearnedSkillIds)
        if (const SkillData* const skill = SkillDatabase::FindById(id))
            SkillManager::Get().ForceLearnSkill(*skill);
    for (const SaveSkillSlot& slots : data.SkillSlots) {
        if (slots.CharIndex != 0)
            continue;
        EquipPlayerSkills(slots.ActiveIds, &SkillManager::EquipActiveSkill);
        EquipPlayerSkills(slots.PassiveIds, &SkillManager::EquipPassiveSkill);
    }
    // Reads the formation, so RestoreCompanions must have run. This is also why the records of
    // other characters are skipped above.
    SkillManager::Get().SyncCompanionInnateSkillsFromFormation();
}

} // namespace

void PrepareRuntimeForLoad() {
    RealmManager::Get().ResetRuntimeStateForLoad();
    EquipmentManager::Get().StripAllEquipmentForLoad();
    CompanionManager::Get().ClearAllCompanions();
    InventoryManager::Get().ClearAllSlotsForLoad();
    SkillManager::Get().ResetForLoad();
    AttributeSystem::Get().ClearAllModifiers();
    EconomyManager& purse = EconomyManager::Get();
    // The purse is emptied by adding the opposite of its balance: at 500 it adds -500. The
    // subtraction saturates because the lowest 64-bit value has no positive counterpart. Without
    // this step, Apply would add the saved money to the old.
    purse.AddLingBi(SaturatingSubtract<std::int64_t>(0, purse.LingBi()));
    purse.AddXianYuan(SaturatingSubtract<std::int64_t>(0, purse.XianYuan()));
}

void Apply(const SaveData& data) {
    EconomyManager::Get().AddLingBi(data.LingBi);
    EconomyManager::Get().AddXianYuan(data.XianYuan);
    RestoreRealm(data);
    RestoreSpiritRoots(data);
    CaveManager::Get().RestoreFromSave(data);
    AttributeSystem::Get().RestorePoints(data.AvailablePoints, PointsOf(data.AllocatedPoints));
    SaveBridge::Get().PlayerStarLevel = data.PlayerStarLevel;
    SaveBridge::Get().CurrentStageIndex = StageIndexOf(data);
    RestoreStorageRing(data);
    RestoreCompanions(data);
    RestoreSkills(data);
    // The player dresses after realm, roots and points are back, so Equip meets the restored
    // character. Its result is dropped, so nothing it reports stops the load.
    ForEachWornPiece(data.PlayerEquipment, [](auto piece, EquipmentSlot slot) {
        std::ignore = EquipmentManager::Get().Equip(std::move(piece), slot);
    });
    RecruitSystem::Get().SetRecruitPoints(data.RecruitPoints);
}

// Both indices count from zero, so the highest is one below the number. Each is clamped on its
// own: -1, 3 becomes 0, 3.
RealmPosition OnLadder(RealmPosition position) {
    return {std::clamp(position.Major, 0, RealmManager::MaxMajorRealms - 1),
            std::clamp(position.Minor, 0, RealmManager::LevelsPerRealm - 1)};
}

RealmPosition PlayerPositionOf(const SaveData& data) {
    return PositionOf(data);
}

// The upper bound is the number of stages itself, not one less, because that value means that all
// are won.
int StageIndexOf(const SaveData& data) {
    return std::clamp(data.CurrentStageIndex, 0, StageCalculator::TotalStages);
}

} // namespace Qavo::SaveRestore
