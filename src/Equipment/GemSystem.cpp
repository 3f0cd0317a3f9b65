/*
 * Puts gems into a piece's sockets and takes them out, and updates the player's sheet when the
 * player wears the piece. A socket stores just the gem's id, and GemDatabase supplies the values
 * when a modifier is made. The modifier ids go into the piece's RegisteredModifierIds, a list
 * shared with EquipmentManager, which calls ApplyEquippedGems and UnregisterAllGems as pieces go
 * on and come off. Taking gems from the ring or returning them is left to the caller.
 */
#include "Equipment/GemSystem.h"

#include "Attribute/AttributeSystem.h"
#include "Core/EventCenter.h"
#include "Equipment/EquipmentManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Qavo {
namespace {

// Names the piece and the socket but not the gem, so the modifier can still be found once the
// socket has been emptied.
std::string ModifierId(const EquipmentInstance& equip, int socketIndex) {
    return fmt::format("Gem_{}_S{}", equip.UniqueId, socketIndex);
}

void RegisterGem(EquipmentInstance& equip, int socketIndex, const GemData& gem) {
    const std::string id = ModifierId(equip, socketIndex);
    equip.RegisteredModifierIds.push_back(id);
    AttributeSystem::Get().AddModifier({.Attribute = gem.Attribute,
                                        .Type = gem.ModType,
                                        .Source = ModifierSource::Gem,
                                        .Value = gem.Value,
                                        .UniqueId = id});
}

void UnregisterGem(EquipmentInstance& equip, int socketIndex) {
    const std::string id = ModifierId(equip, socketIndex);
    // The piece's list decides: for a gem that was never registered, as on a piece in the ring,
    // the sheet is left alone.
    if (std::erase(equip.RegisteredModifierIds, id) > 0)
        AttributeSystem::Get().RemoveModifiersByUniqueId(id);
}

} // namespace

bool GemSystem::SocketGem(EquipmentInstance& equip, int socketIndex, const GemData& gem, bool isCompanion) {
    // IsSocket comes first because it guards the index. The kind is compared without the level, so
    // a "patk_1" in another socket keeps out "patk_3".
    if (!IsSocket(socketIndex) || !equip.GemSockets[socketIndex].empty() || HasGemOfType(equip, gem.GemType))
        return false;
    equip.GemSockets[socketIndex] = gem.Id;
    // On a piece that is not worn only the id is stored; ApplyEquippedGems registers the gem when
    // the player puts the piece on.
    if (!isCompanion && EquipmentManager::Get().IsWearing(equip)) {
        RegisterGem(equip, socketIndex, gem);
        AttributeSystem::Get().FlushRecalculateAndNotify();
    }
    EventCenter::Publish(Events::GemChanged);
    return true;
}

std::optional<std::string> GemSystem::UnsocketGem(EquipmentInstance& equip, int socketIndex, bool isCompanion) {
    if (!IsSocket(socketIndex) || equip.GemSockets[socketIndex].empty())
        return std::nullopt;
    std::string gemId = std::exchange(equip.GemSockets[socketIndex], "");
    if (!isCompanion) {
        UnregisterGem(equip, socketIndex);
        AttributeSystem::Get().FlushRecalculateAndNotify();
    }
    EventCenter::Publish(Events::GemChanged);
    return gemId;
}

void GemSystem::ApplyEquippedGems(EquipmentInstance& equip) {
    // Clearing first keeps a repeated call from registering a gem twice.
    UnregisterAllGems(equip);
    for (int socketIndex = 0; socketIndex < SocketCount; ++socketIndex)
        if (const GemData* const gem = GemDatabase::FindById(equip.GemSockets[socketIndex]))
            RegisterGem(equip, socketIndex, *gem);
    // Runs even without gems: EquipmentManager calls this method last, after adding the piece's
    // own modifiers, and does not flush by itself.
    AttributeSystem::Get().FlushRecalculateAndNotify();
}

void GemSystem::UnregisterAllGems(EquipmentInstance& equip) {
    for (int socketIndex = 0; socketIndex < SocketCount; ++socketIndex)
        UnregisterGem(equip, socketIndex);
}

// Only looks up the result and consumes nothing: "patk_1" leads to "patk_2", and a gem of the
// highest level gives null.
const GemData* GemSystem::Synthesize(const GemData& gem) {
    for (const GemData& next : GemDatabase::All())
        if (next.GemType == gem.GemType && next.Level == gem.Level + 1)
            return &next;
    return nullptr;
}

bool GemSystem::HasAnySocketedGem(const EquipmentInstance& equip) {
    // Counts a socket as filled even if its id names no known gem, whereas HasGemOfType passes
    // over such an id.
    return !std::ranges::all_of(equip.GemSockets, &std::string::empty);
}

bool GemSystem::HasGemOfType(const EquipmentInstance& equip, std::string_view gemType) {
    return std::ranges::any_of(equip.GemSockets, [gemType](const std::string& gemId) {
        const GemData* const gem = GemDatabase::FindById(gemId);
        return gem && gem->GemType == gemType;
    });
}

Outcome GemSystem::TryValidateGemReplaceConflict(const EquipmentInstance& oldEquipped,
                                                 const EquipmentInstance& newPiece) {
    if (HasAnySocketedGem(oldEquipped) && HasAnySocketedGem(newPiece))
        return Outcome::Refusal("当前装备与目标装备均已镶嵌宝石，请先摘除其中一侧再替换。");
    return Outcome::Success();
}

// Moves ids only and registers nothing, so it belongs between taking the old piece off and putting
// the new one on. If the old piece has no gems, the new one keeps its own.
void GemSystem::TransferGemSocketsAfterUnequip(EquipmentInstance& oldUnequipped, EquipmentInstance& newPiece) {
    if (!HasAnySocketedGem(oldUnequipped))
        return;
    // A swap, so that no gem is lost even if the new piece had some.
    newPiece.GemSockets.swap(oldUnequipped.GemSockets);
    EventCenter::Publish(Events::GemChanged);
}

} // namespace Qavo
