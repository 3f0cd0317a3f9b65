#pragma once

#include "Core/DataStructs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Qavo {

// The saved game. Fields are in the order of the keys in the file; enums are stored by name, except a piece's quality.

/// A realm position: `A` is the major realm and `B` the level.
struct SaveIntPair {
    int A = 0;
    int B = 0;

    bool operator==(const SaveIntPair&) const = default;
};

struct SaveStringInt {
    std::string Key;
    int Value = 0;

    bool operator==(const SaveStringInt&) const = default;
};

/// A quality or grade of 0 or less means unranked.
struct SaveSpiritRootTier {
    std::string Element;
    int QualityIndex = 0;
    int Grade = 0;

    bool operator==(const SaveSpiritRootTier&) const = default;
};

struct SaveAffix {
    std::string AffixName;
    std::string AttributeName;
    std::string ModType;
    float Value = 0;

    bool operator==(const SaveAffix&) const = default;
};

/// With an empty `DataId` it stands for no piece.
struct SaveEquipment {
    std::string DataId;
    int EnhanceLevel = 0;
    int Quality = 0;
    std::vector<SaveAffix> Affixes;
    std::array<std::string, 3> GemIds;
    /// Empty in old saves.
    std::vector<float> MainAttrBaseValues;
    int RefineCount = 0;

    bool operator==(const SaveEquipment&) const = default;
};

struct SaveStringEquip {
    std::string SlotName;
    std::optional<SaveEquipment> Equip;

    bool operator==(const SaveStringEquip&) const = default;
};

/// An empty id is an empty slot.
struct SaveSkillSlot {
    int CharIndex = 0;
    std::vector<std::string> ActiveIds;
    std::vector<std::string> PassiveIds;

    bool operator==(const SaveSkillSlot&) const = default;
};

struct SaveItemSlot {
    std::string ItemId;
    int Count = 0;
    std::optional<SaveEquipment> EquipInstance;

    bool operator==(const SaveItemSlot&) const = default;
};

struct SaveCompanion {
    std::string Name;
    float Aptitude = 0;
    bool IsInFormation = false;
    int MajorIndex = 0;
    int MinorLevel = 0;
    /// Only in old saves.
    int StarLevel = 0;
    int AvailablePoints = 0;
    std::vector<SaveStringInt> AllocatedPoints;
    std::vector<SaveIntPair> BreakthroughHistory;
    std::vector<SaveStringEquip> Equipment;
    float ElixirSuccessBonus = 0;
    float BreakthroughPityBonus = 0;
    std::string InnateActiveSkillId;
    std::string InnatePassiveSkillId;

    bool operator==(const SaveCompanion&) const = default;
};

struct SaveData {
    std::string Version = "1.0";
    int SaveSchemaVersion = 0;
    std::string TapTapOpenId;
    std::string PlayerName = NamelessPlayer;
    std::int64_t SaveTime = 0;
    std::int64_t LingBi = 0;
    std::int64_t XianYuan = 0;
    float Cultivation = 0;
    int MajorIndex = 0;
    int MinorLevel = 0;
    /// The position before each successful breakthrough, oldest first.
    std::vector<SaveIntPair> BreakthroughHistory;
    int AvailablePoints = 0;
    std::vector<SaveStringInt> AllocatedPoints;
    /// Only in old saves.
    int PlayerStarLevel = 0;
    int CurrentStageIndex = 0;
    int InventoryCapacity = 100;
    std::vector<SaveItemSlot> InventorySlots;
    std::vector<SaveCompanion> Companions;
    std::vector<std::string> LearnedSkillIds;
    std::vector<SaveSkillSlot> SkillSlots;
    std::vector<SaveStringEquip> PlayerEquipment;
    int RecruitPoints = 0;
    float PlayerElixirSuccessBonus = 0;
    float PlayerBreakthroughPityBonus = 0;
    std::vector<std::string> PlayerSpiritRootElements;
    int CaveLevel = 1;
    int SpiritGatheringArrayLevel = 1;
    std::int64_t CurrentLingQi = 0;
    std::int64_t LastCaveCheckpointUtcUnix = 0;
    std::int64_t LastCaveReliableUtcUnix = 0;
    /// Only in old saves; read when there are no tiers.
    std::vector<SaveStringInt> SpiritRootRanks;
    std::vector<SaveSpiritRootTier> SpiritRootTiers;
    std::vector<std::string> RedeemedCodes;
    /// Negative when the player never set it.
    float BgmVolume = -1;
    bool BgmMuted = false;
    bool AutoSellEquipmentEnabled = false;
    /// Bit q stands for EquipmentQuality q.
    int AutoSellEquipmentQualityMask = 0;

    bool operator==(const SaveData&) const = default;
};

} // namespace Qavo
