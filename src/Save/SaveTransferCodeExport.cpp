/*
 * Builds the compact payload of a transfer code from the save record. BuildPayload copies the
 * plain values and hands the structured lists to helpers, several of which leave out entries that
 * carry nothing, such as empty slots and zero points. Where leaving out entries would lose an
 * item's place, the place travels along as an index or a slot name, so that the import can put it
 * back. The account comes from the login manager, not from the record.
 */
#include "SDK/TapTapLoginManager.h"
#include "Save/SaveTransferCode.h"
#include "Save/SavedItems.h"

#include <algorithm>

namespace Qavo::SaveTransferCode {
namespace {

template <class Ids>
bool HasAnyId(const Ids& ids) {
    // all_of holds for an empty list, so a list without entries counts as having no id.
    return !std::ranges::all_of(ids, &std::string::empty);
}

bool HasAnySkill(const SaveSkillSlot& slots) {
    return HasAnyId(slots.ActiveIds) || HasAnyId(slots.PassiveIds);
}

std::optional<TransferEquip> BuildEquip(const std::optional<SaveEquipment>& saved) {
    // `saved` is dereferenced from here on, so HoldsPiece has to turn down an absent value.
    if (!SavedItems::HoldsPiece(saved))
        return std::nullopt;
    TransferEquip piece{.Id = saved->DataId,
                        .EL = saved->EnhanceLevel,
                        .Q = saved->Quality,
                        .RC = saved->RefineCount,
                        .MA = saved->MainAttrBaseValues};
    // Only name and value travel; ToAffixes looks the attribute and the modifier type up again by
    // the name.
    for (const SaveAffix& affix : saved->Affixes)
        if (!affix.AffixName.empty())
            piece.Af.push_back({.N = affix.AffixName, .V = affix.Value});
    // All sockets are copied, blanks included, so each gem keeps its socket. Without any gem G
    // stays unset, which ToGemIds reads as blank ids.
    if (HasAnyId(saved->GemIds))
        piece.G = saved->GemIds;
    return piece;
}

std::vector<TransferEquipSlot> BuildWornPieces(const std::vector<SaveStringEquip>& saved) {
    std::vector<TransferEquipSlot> worn;
    // The slot name goes with each piece, so empty slots can be skipped.
    for (const SaveStringEquip& entry : saved)
        if (std::optional<TransferEquip> piece = BuildEquip(entry.Equip))
            worn.push_back({.S = entry.SlotName, .E = std::move(piece)});
    return worn;
}

std::vector<TransferIntPair> BuildHistory(const std::vector<SaveIntPair>& saved) {
    std::vector<TransferIntPair> history;
    history.reserve(saved.size());
    for (const SaveIntPair& position : saved)
        history.push_back({.A = position.A, .B = position.B});
    return history;
}

std::vector<TransferStringInt> BuildPoints(const std::vector<SaveStringInt>& saved) {
    std::vector<TransferStringInt> points;
    // Only zero is skipped; a negative value is passed on as it stands.
    for (const SaveStringInt& entry : saved)
        if (entry.Value != 0)
            points.push_back({.K = entry.Key, .V = entry.Value});
    return points;
}

std::vector<TransferInvSlot> BuildRing(const std::vector<SaveItemSlot>& saved) {
    std::vector<TransferInvSlot> ring;
    // Items in slots 0 and 7 give two entries, with I = 0 and I = 7, and ToRing puts them back at
    // those indexes.
    for (int index = 0; index < std::ssize(saved); ++index)
        if (const SaveItemSlot& slot = saved[index]; !slot.ItemId.empty())
            ring.push_back({.I = index, .Id = slot.ItemId, .N = slot.Count, .Eq = BuildEquip(slot.EquipInstance)});
    return ring;
}

std::vector<TransferCompanion> BuildCompanions(const std::vector<SaveCompanion>& saved) {
    std::vector<TransferCompanion> companions;
    companions.reserve(saved.size());
    // The order has to stay, since PayloadToSaveData counts the formation's members from the
    // front.
    for (const SaveCompanion& companion : saved)
        companions.push_back({
            .Nm = companion.Name,
            .Apt = companion.Aptitude,
            .InF = companion.IsInFormation,
            .MI = companion.MajorIndex,
            .ML = companion.MinorLevel,
            .AP = companion.AvailablePoints,
            .IAS = companion.InnateActiveSkillId,
            .IPS = companion.InnatePassiveSkillId,
            .ES = companion.ElixirSuccessBonus,
            .BP = companion.BreakthroughPityBonus,
            .AL = BuildPoints(companion.AllocatedPoints),
            .BH = BuildHistory(companion.BreakthroughHistory),
            .Eq = BuildWornPieces(companion.Equipment),
        });
    return companions;
}

std::vector<TransferSkillSlot> BuildSkillSlots(const std::vector<SaveSkillSlot>& saved) {
    std::vector<TransferSkillSlot> characters;
    // A character with even one skill keeps both lists whole, because the blanks hold the places
    // of the other skills.
    for (const SaveSkillSlot& slots : saved)
        if (HasAnySkill(slots))
            characters.push_back({.Ci = slots.CharIndex, .A = slots.ActiveIds, .Ps = slots.PassiveIds});
    return characters;
}

std::vector<TransferRootTier> BuildRootTiers(const std::vector<SaveSpiritRootTier>& saved) {
    std::vector<TransferRootTier> tiers;
    // A tier whose index is 0 or less is left out, and the import does not add it back.
    for (const SaveSpiritRootTier& tier : saved)
        if (tier.QualityIndex >= 1)
            tiers.push_back({.E = tier.Element, .Q = tier.QualityIndex, .G = tier.Grade});
    return tiers;
}

} // namespace

// Src and SrcN bind the code to the account signed in at this moment. Schema goes along so that
// loading can migrate the record, while the version label is left to the import, which sets its
// own. The designated initialisers have to stay in the order in which TransferPayload declares its
// fields.
TransferPayload BuildPayload(const SaveData& data) {
    return {
        .V = PayloadVersionV1,
        .Schema = data.SaveSchemaVersion,
        .Src = TapTapLoginManager::OpenId(),
        .SrcN = TapTapLoginManager::Nickname(),
        .Name = data.PlayerName,
        .Time = data.SaveTime,
        .LB = data.LingBi,
        .XY = data.XianYuan,
        .Cu = data.Cultivation,
        .MI = data.MajorIndex,
        .ML = data.MinorLevel,
        .BH = BuildHistory(data.BreakthroughHistory),
        .AP = data.AvailablePoints,
        .AL = BuildPoints(data.AllocatedPoints),
        .Stage = data.CurrentStageIndex,
        .InvCap = data.InventoryCapacity,
        .Inv = BuildRing(data.InventorySlots),
        .Comps = BuildCompanions(data.Companions),
        .Learned = WithoutEmpty(data.LearnedSkillIds),
        .Skills = BuildSkillSlots(data.SkillSlots),
        .PEq = BuildWornPieces(data.PlayerEquipment),
        .RP = data.RecruitPoints,
        .PES = data.PlayerElixirSuccessBonus,
        .PBP = data.PlayerBreakthroughPityBonus,
        .Roots = WithoutEmpty(data.PlayerSpiritRootElements),
        .CaveL = data.CaveLevel,
        .SGL = data.SpiritGatheringArrayLevel,
        .LQ = data.CurrentLingQi,
        .LCC = data.LastCaveCheckpointUtcUnix,
        .LCR = data.LastCaveReliableUtcUnix,
        .RootT = BuildRootTiers(data.SpiritRootTiers),
        .Red = WithoutEmpty(data.RedeemedCodes),
        .Bgm = data.BgmVolume,
        .Muted = data.BgmMuted,
        .ASE = data.AutoSellEquipmentEnabled,
        .ASM = data.AutoSellEquipmentQualityMask,
    };
}

} // namespace Qavo::SaveTransferCode
