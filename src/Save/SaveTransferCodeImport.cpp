/*
 * Turns a decoded payload into a save record that this build can load, and collects lines for the
 * player about what had to go. PayloadToSaveData sets the plain fields first, because the ring's
 * size depends on one of them, then converts the remaining lists, checking ids against the game's
 * databases. The helpers that drop unknown entries append to one shared list of lines, so the
 * order of the lines follows the order of the calls. The intake runs last, over the finished
 * record, and cuts what exceeds the limits. The record is neither saved nor restored here.
 */
#include "Engine/Numbers.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Save/SaveIntake.h"
#include "Save/SaveLimits.h"
#include "Save/SaveRestore.h"
#include "Save/SaveSchemaMigration.h"
#include "Save/SaveTransferCode.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::SaveTransferCode {
namespace {

using DropList = std::vector<std::string>;

void DropUnknown(DropList& dropped, std::string_view kind, std::string_view id, std::string_view remedy = "已丢弃") {
    dropped.push_back(fmt::format("{}「{}」在当前版本不存在，{}", kind, ForDisplay(id), remedy));
}

/// Every quality has each piece, and the definition, which would copy the id, is not needed.
bool EquipIdLooksKnown(std::string_view id) {
    return EquipmentDatabase::ReadId(id).has_value();
}

bool ItemIdLooksKnown(const TransferInvSlot& slot) {
    // The prefix alone decides which table is asked: a skill book id whose skill is gone is
    // refused at once and is not looked for among the fixed items.
    if (slot.Id.starts_with(ItemDatabase::SkillBookIdPrefix))
        return ItemDatabase::FindSkillByBookId(slot.Id);
    if (slot.Id.starts_with(GemData::ItemIdPrefix))
        return GemDatabase::FindByItemId(slot.Id);
    if (slot.Id.starts_with(EquipmentDatabase::IdPrefix))
        return EquipIdLooksKnown(slot.Id);
    return ItemDatabase::FindFixedById(slot.Id);
}

std::vector<SaveAffix> ToAffixes(const TransferEquip& piece, DropList& dropped) {
    std::vector<SaveAffix> affixes;
    for (const TransferAffix& affix : piece.Af) {
        if (affix.N.empty())
            continue;
        // The name, attribute and type are taken from the pool's own entry, so the record follows
        // this build's definition; only the value comes from the code.
        if (const AffixData* const known = AffixPool::FindAffixBySaveName(affix.N))
            affixes.push_back({.AffixName = known->AffixName,
                               .AttributeName = std::string(NameOf(known->Attribute)),
                               .ModType = std::string(NameOf(known->Type)),
                               .Value = affix.V});
        else
            dropped.push_back(
                fmt::format("装备「{}」的词条「{}」已失效，已丢弃", ForDisplay(piece.Id), ForDisplay(affix.N)));
    }
    return affixes;
}

std::array<std::string, 3> ToGemIds(const TransferEquip& piece, DropList& dropped) {
    // G is absent for a piece without gems and then counts as three blank ids.
    auto ids = piece.G.value_or(std::array<std::string, 3>{});
    for (std::size_t socket = 0; socket < ids.size(); ++socket) {
        if (ids[socket].empty() || GemDatabase::FindById(ids[socket]))
            continue;
        // The line has to be made before the id is cleared. Sockets are counted from 1 for the
        // player, so index 0 is shown as 1.
        dropped.push_back(fmt::format("装备「{}」第 {} 孔宝石「{}」已失效，已清空", ForDisplay(piece.Id), socket + 1,
                                      ForDisplay(ids[socket])));
        ids[socket].clear();
    }
    return ids;
}

/// The quality is read as the restore reads it. The intake brings the enhance level and the main values into range.
std::optional<SaveEquipment> BuildSaveEquip(const std::optional<TransferEquip>& piece, DropList& dropped) {
    if (!piece || piece->Id.empty())
        return std::nullopt;
    // Braced initialisers run from left to right, so lines about affixes come before those about
    // gems.
    return SaveEquipment{
        .DataId = piece->Id,
        .EnhanceLevel = piece->EL,
        .Quality = static_cast<int>(EquipmentDatabase::QualityFromSaveInt(piece->Q)),
        .Affixes = ToAffixes(*piece, dropped),
        .GemIds = ToGemIds(*piece, dropped),
        .MainAttrBaseValues = piece->MA,
        .RefineCount = piece->RC,
    };
}

/// `kind` starts the line about a piece that is dropped.
std::vector<SaveStringEquip> ToWornPieces(const std::vector<TransferEquipSlot>& slots, std::string_view kind,
                                          DropList& dropped) {
    std::vector<SaveStringEquip> worn;
    for (const TransferEquipSlot& slot : slots) {
        if (!slot.E || slot.E->Id.empty())
            continue;
        // The slot name is checked first, so a piece with both a wrong slot and an unknown id
        // gives one line, about the slot.
        if (!ParseEnum<EquipmentSlot>(slot.S))
            dropped.push_back(
                fmt::format("{}「{}」的部位「{}」不存在，已丢弃", kind, ForDisplay(slot.E->Id), ForDisplay(slot.S)));
        else if (EquipIdLooksKnown(slot.E->Id))
            worn.push_back({.SlotName = slot.S, .Equip = BuildSaveEquip(slot.E, dropped)});
        else
            DropUnknown(dropped, kind, slot.E->Id);
    }
    return worn;
}

std::vector<SaveItemSlot> ToRing(const std::vector<TransferInvSlot>& entries, int capacity, DropList& dropped) {
    // The capacity is the size of the ring and the bound for each index, so it has to be in range
    // before this call; ToPlainFields sees to that. Slots that no entry names stay empty, and of
    // two entries for one slot the later one stands.
    std::vector<SaveItemSlot> ring(capacity);
    for (const TransferInvSlot& entry : entries) {
        if (entry.Id.empty())
            continue;
        // With a capacity of 40 the last valid index is 39; an entry with 40 or with -1 is dropped
        // with a line about its slot, whether its id is known or not.
        if (entry.I < 0 || entry.I >= capacity)
            dropped.push_back(fmt::format("物品「{}」的槽位越界（{}），已丢弃",
                                          ForDisplay(ItemDatabase::GetItemNameOrId(entry.Id)), entry.I));
        else if (ItemIdLooksKnown(entry)) {
            std::optional<SaveEquipment> piece = BuildSaveEquip(entry.Eq, dropped);
            // The restore counts a piece once.
            const bool isPiece = piece && entry.Id.starts_with(EquipmentDatabase::IdPrefix);
            // `isPiece` is settled before `piece` is moved from. An equipment id without a piece
            // keeps the count from the code.
            ring[entry.I] = {.ItemId = entry.Id, .Count = isPiece ? 1 : entry.N, .EquipInstance = std::move(piece)};
        } else
            DropUnknown(dropped, "物品", entry.Id);
    }
    return ring;
}

/// An unknown id becomes an empty one, so that the others keep their places.
std::vector<std::string> ToSkillIds(std::vector<std::string> ids, std::string_view kind, std::string_view remedy,
                                    DropList& dropped) {
    // std::exchange blanks the id in place and hands the old text to the line as a temporary,
    // which lives until DropUnknown returns. An unknown second id of three leaves a blank second
    // place.
    for (std::string& id : ids)
        if (!id.empty() && !SkillDatabase::FindById(id))
            DropUnknown(dropped, kind, std::exchange(id, ""), remedy);
    return ids;
}

std::vector<SaveSkillSlot> ToSkillSlots(const std::vector<TransferSkillSlot>& entries, DropList& dropped) {
    constexpr std::string_view Remedy = "已从技能槽丢弃";
    std::vector<SaveSkillSlot> characters;
    characters.reserve(entries.size());
    for (const TransferSkillSlot& entry : entries)
        characters.push_back({.CharIndex = entry.Ci,
                              .ActiveIds = ToSkillIds(entry.A, "主动技能", Remedy, dropped),
                              .PassiveIds = ToSkillIds(entry.Ps, "被动技能", Remedy, dropped)});
    return characters;
}

std::vector<SaveIntPair> ToHistory(const std::vector<TransferIntPair>& entries) {
    std::vector<SaveIntPair> history;
    history.reserve(entries.size());
    for (const TransferIntPair& entry : entries) {
        // Positions are mapped one by one, so the history keeps its length and order.
        const RealmPosition position = SaveRestore::OnLadder({entry.A, entry.B});
        history.push_back({.A = position.Major, .B = position.Minor});
    }
    return history;
}

std::vector<SaveStringInt> ToPoints(const std::vector<TransferStringInt>& entries) {
    std::vector<SaveStringInt> points;
    points.reserve(entries.size());
    for (const TransferStringInt& entry : entries)
        points.push_back({.Key = entry.K, .Value = entry.V});
    return points;
}

std::vector<SaveSpiritRootTier> ToRootTiers(const std::vector<TransferRootTier>& entries) {
    std::vector<SaveSpiritRootTier> tiers;
    tiers.reserve(entries.size());
    for (const TransferRootTier& entry : entries)
        tiers.push_back({.Element = entry.E, .QualityIndex = entry.Q, .Grade = entry.G});
    return tiers;
}

/// Only a member of the formation wears anything, since leaving it takes the pieces off.
SaveCompanion ToCompanion(const TransferCompanion& entry, bool isMember, DropList& dropped) {
    std::vector<SaveStringEquip> worn =
        ToWornPieces(entry.Eq, fmt::format("伙伴「{}」装备", ForDisplay(entry.Nm)), dropped);
    // The pieces were converted first even for a companion outside the formation, so unknown ones
    // already have lines of their own. Four pieces with one unknown give a line for that piece and
    // then one that counts 3.
    if (!isMember && !worn.empty()) {
        dropped.push_back(fmt::format("伙伴「{}」不在阵中，身上的 {} 件装备已丢弃", ForDisplay(entry.Nm), worn.size()));
        worn.clear();
    }
    return {
        .Name = entry.Nm,
        .Aptitude = entry.Apt,
        .IsInFormation = entry.InF,
        .MajorIndex = entry.MI,
        .MinorLevel = entry.ML,
        .AvailablePoints = entry.AP,
        .AllocatedPoints = ToPoints(entry.AL),
        .BreakthroughHistory = ToHistory(entry.BH),
        .Equipment = std::move(worn),
        .ElixirSuccessBonus = entry.ES,
        .BreakthroughPityBonus = entry.BP,
        .InnateActiveSkillId = entry.IAS,
        .InnatePassiveSkillId = entry.IPS,
    };
}

/// The record is brought into range as the save reader brings a file's: a line for each list that held more than a
/// game makes, and for the texts that were cut or cleaned.
void TakeIn(SaveData& data, DropList& dropped) {
    // Each Key has to equal the name that the intake reports for the list, and Line may hold one
    // placeholder, for Bound. A list without a row here still gets the common line below.
    const struct {
        std::string_view Key;
        std::string_view Line;
        std::size_t Bound;
    } lines[] = {
        {"InventorySlots", "纳戒物品超过 {} 件，多出的已丢弃", SaveLimits::MaxRingSlots},
        {"Companions", "伙伴超过 {} 位，多出的已丢弃", SaveLimits::MaxCompanions},
        {"BreakthroughHistory", "突破记录超过 {} 条，多出的已丢弃", SaveLimits::MaxBreakthroughs},
        {"Affixes", "装备词条超过 {} 条，多出的已丢弃", SaveLimits::MaxAffixes},
        {"ActiveIds", "主动技能槽超过 {} 个，多出的已丢弃", static_cast<std::size_t>(SkillManager::ActiveSlotCount)},
        {"PassiveIds", "被动技能槽超过 {} 个，多出的已丢弃", static_cast<std::size_t>(SkillManager::PassiveSlotCount)},
        {"SkillSlots", "技能槽记录超过 {} 条，多出的已丢弃", SaveLimits::MaxSkillRecords},
        {"PlayerSpiritRootElements", "灵根超过 {} 个，多出的已丢弃", SaveLimits::MaxSpiritRootElements},
        {"RedeemedCodes", "兑换码记录超过 {} 条，多出的已丢弃", SaveLimits::MaxRedeemedCodes},
    };
    const SaveIntake::Report report = SaveIntake::TakeIn(data);
    bool others = false;
    for (const std::string_view key : report.CutLists) {
        const auto line = std::ranges::find_if(lines, [key](const auto& listed) { return listed.Key == key; });
        // The line is picked at run time, so fmt cannot check it while compiling; a second
        // placeholder would throw here.
        if (line != std::end(lines))
            dropped.push_back(fmt::format(fmt::runtime(line->Line), line->Bound));
        else
            others = true;
    }
    if (others)
        dropped.emplace_back("其余超出上限的记录已丢弃");
    if (report.CutTexts > 0)
        dropped.push_back(fmt::format("{} 处名称或编号过长，已截短", report.CutTexts));
    if (report.CleanedTexts > 0)
        dropped.push_back(fmt::format("{} 处名称或编号含有控制字符，已去除", report.CleanedTexts));
}

/// Everything that needs no looking up.
SaveData ToPlainFields(const TransferPayload& payload) {
    // The schema number of the code is kept, so that loading can migrate an older record; without
    // a positive one the current number is used. A capacity below 1 becomes InitialSlots and one
    // above MaxSlots becomes MaxSlots, while cave and array levels below 1 become 1. The lists
    // that need a lookup stay empty here for PayloadToSaveData to fill.
    return {
        .Version = SaveSchemaMigration::CurrentFormatLabel,
        .SaveSchemaVersion = payload.Schema > 0 ? payload.Schema : SaveSchemaMigration::CurrentSchemaVersion,
        .TapTapOpenId = payload.Src,
        .PlayerName = payload.Name.empty() ? NamelessPlayer : payload.Name,
        .SaveTime = payload.Time,
        .LingBi = payload.LB,
        .XianYuan = payload.XY,
        .Cultivation = payload.Cu,
        .MajorIndex = payload.MI,
        .MinorLevel = payload.ML,
        .BreakthroughHistory = ToHistory(payload.BH),
        .AvailablePoints = payload.AP,
        .AllocatedPoints = ToPoints(payload.AL),
        .CurrentStageIndex = payload.Stage,
        .InventoryCapacity =
            payload.InvCap >= 1 ? std::min(payload.InvCap, InventoryManager::MaxSlots) : InventoryManager::InitialSlots,
        .RecruitPoints = payload.RP,
        .PlayerElixirSuccessBonus = payload.PES,
        .PlayerBreakthroughPityBonus = payload.PBP,
        .PlayerSpiritRootElements = WithoutEmpty(payload.Roots),
        .CaveLevel = std::max(payload.CaveL, 1),
        .SpiritGatheringArrayLevel = std::max(payload.SGL, 1),
        .CurrentLingQi = payload.LQ,
        .LastCaveCheckpointUtcUnix = payload.LCC,
        .LastCaveReliableUtcUnix = payload.LCR,
        .SpiritRootTiers = ToRootTiers(payload.RootT),
        .RedeemedCodes = WithoutEmpty(payload.Red),
        .BgmVolume = payload.Bgm,
        .BgmMuted = payload.Muted,
        .AutoSellEquipmentEnabled = payload.ASE,
        .AutoSellEquipmentQualityMask = payload.ASM,
    };
}

} // namespace

TransferImport PayloadToSaveData(const TransferPayload& payload) {
    SaveData data = ToPlainFields(payload);
    DropList dropped;
    // ToRing gets the capacity from `data`, not from the payload, because only the former was
    // brought into range.
    data.InventorySlots = ToRing(payload.Inv, data.InventoryCapacity, dropped);
    // The intake keeps each skill once, as the restore learns it.
    data.LearnedSkillIds = WithoutEmpty(ToSkillIds(payload.Learned, "已学技能", "已丢弃", dropped));
    data.SkillSlots = ToSkillSlots(payload.Skills, dropped);
    data.PlayerEquipment = ToWornPieces(payload.PEq, "主角装备", dropped);
    // The restore puts the first five that stand in the formation there.
    int members = 0;
    for (const TransferCompanion& companion : payload.Comps) {
        // Counting follows the order of the payload. Once MaxFormationSize members are found, a
        // later companion with InF set counts as outside, so its pieces are dropped though the
        // flag itself is copied.
        const bool isMember = companion.InF && members < CompanionManager::MaxFormationSize;
        members += isMember ? 1 : 0;
        data.Companions.push_back(ToCompanion(companion, isMember, dropped));
    }
    // The lists have to be complete by now, since the intake can cut only what is already in the
    // record; its lines come last.
    TakeIn(data, dropped);
    return {std::move(data), std::move(dropped)};
}

} // namespace Qavo::SaveTransferCode
