/*
 * Keeps the owned companions and the formation drawn from them, and handles swaps and
 * breakthroughs. The formation cache has an order of its own, in which a member's place plus one
 * is its character index. After a change to the owned list or to a formation flag,
 * RefreshFormationCache must run before the event is published, so that listeners find the cache
 * and the innate skills up to date.
 */
#include "Companion/CompanionManager.h"

#include "Core/EventCenter.h"
#include "Engine/Numbers.h"
#include "Inventory/InventoryManager.h"
#include "Realm/Breakthrough.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillManager.h"

#include <algorithm>
#include <tuple>

namespace Qavo {
namespace {

// Compares addresses, not names, so a copy of a listed companion is not found.
auto Find(auto& companions, const CompanionData& companion) {
    return std::ranges::find_if(companions, [&](const auto& listed) { return listed.get() == &companion; });
}

bool Contains(const CompanionList& companions, const CompanionData& companion) {
    return Find(companions, companion) != companions.end();
}

// Always gives false, so a caller can show the tip and refuse in one statement.
bool Refuse(const char* tip) {
    EventCenter::Publish(Events::FloatTip, tip);
    return false;
}

/// Moves all of the pieces or none.
bool TryReturnPiecesToRing(CompanionData& companion) {
    InventoryManager& ring = InventoryManager::Get();
    const auto wornCount =
        std::ranges::count_if(companion.Equipment, [](const auto& piece) { return piece != nullptr; });
    // Room is checked before anything is taken off: with three pieces and two free slots the
    // companion keeps all three.
    if (ring.FreeSlots() < wornCount)
        return false;
    for (const CompanionData::Piece& piece : companion.UnequipAll())
        std::ignore = ring.AddEquipmentWithInstance(piece);
    return true;
}

void Advance(CompanionData& companion) {
    // Read before the position changes, because both the points and the history entry belong to
    // the realm being left.
    const RealmPosition from = companion.GetCurrentRealm();
    const RealmPosition to = Breakthrough::NextPosition(from);
    const int points = RealmManager::Get().GetBreakthroughPoints(from.Major, from.Minor);
    companion.BreakthroughHistory.push_back(from);
    companion.AvailablePoints = SaturatingAdd(companion.AvailablePoints, points);
    companion.MajorIndex = to.Major;
    companion.MinorLevel = to.Minor;
    // Must follow the new history entry, or the latest breakthrough would be left out of the
    // bonuses.
    companion.RecalculateBreakthroughBonuses();
}

} // namespace

bool CompanionManager::Owns(std::string_view name) const {
    return std::ranges::any_of(_companions, [name](const auto& companion) { return companion->Name == name; });
}

int CompanionManager::GetCharIndex(const CompanionData& companion) const {
    const auto place = Find(_formationCache, companion);
    // Counts from 1, so the third member gives 3; a companion outside the formation gives -1.
    // GetByCharIndex is the reverse and gives null outside the range.
    return place == _formationCache.end() ? -1 : static_cast<int>(place - _formationCache.begin()) + 1;
}

std::shared_ptr<CompanionData> CompanionManager::GetByCharIndex(int charIndex) const {
    if (charIndex < 1 || charIndex > std::ssize(_formationCache))
        return nullptr;
    return _formationCache[static_cast<std::size_t>(charIndex - 1)];
}

void CompanionManager::AddCompanion(std::shared_ptr<CompanionData> companion) {
    _companions.push_back(std::move(companion));
    RefreshFormationCache();
    EventCenter::Publish(Events::CompanionListChanged);
}

void CompanionManager::AddCompanions(CompanionList companions) {
    _companions.insert(_companions.end(), std::make_move_iterator(companions.begin()),
                       std::make_move_iterator(companions.end()));
    // One refresh and one event serve the whole batch, which may also be empty.
    RefreshFormationCache();
    EventCenter::Publish(Events::CompanionListChanged);
}

void CompanionManager::ClearAllCompanions() {
    _companions.clear();
    RefreshFormationCache();
    EventCenter::Publish(Events::CompanionListChanged);
}

void CompanionManager::RefreshFormationCache() {
    // Members who left the formation or are no longer owned go first, then new ones join at the
    // end, so the rest keep their order. If B leaves A, B, C and D joins, the result is A, C, D,
    // and C moves from index 3 to 2.
    std::erase_if(_formationCache,
                  [this](const auto& member) { return !member->IsInFormation || !Contains(_companions, *member); });
    for (const auto& companion : _companions)
        if (companion->IsInFormation && !Contains(_formationCache, *companion))
            _formationCache.push_back(companion);
    SkillManager::Get().SyncCompanionInnateSkillsFromFormation();
}

bool CompanionManager::ToggleFormation(CompanionData& companion) {
    if (!companion.IsInFormation && std::ssize(_formationCache) >= MaxFormationSize)
        return Refuse("阵容已满（最多5个伙伴）");
    // Whoever leaves must first get its equipment into the ring. If that fails, the flag is still
    // untouched and the companion stays.
    if (companion.IsInFormation && !TryReturnPiecesToRing(companion))
        return Refuse("纳戒空间不足，无法下阵，请清理！");
    companion.IsInFormation = !companion.IsInFormation;
    RefreshFormationCache();
    EventCenter::Publish(Events::CompanionFormationChanged);
    return true;
}

bool CompanionManager::ReplaceCompanion(CompanionData& leaver, CompanionData& newcomer) {
    // The cache needs the shared pointer, which the reference alone cannot give, so the newcomer
    // is looked up among the owned. This also turns away a companion that is not owned.
    const auto owned = Find(_companions, newcomer);
    if (!leaver.IsInFormation || newcomer.IsInFormation || owned == _companions.end())
        return false;

    // The order matters: resetting the leaver first would hand the newcomer a blank record. The
    // leaver keeps its name and its aptitude.
    newcomer.CopyProgressFrom(leaver);
    leaver.CopyProgressFrom(CompanionData{});
    leaver.StarLevel = 0;
    // A swap, so that nothing is lost should the newcomer wear anything.
    std::swap(newcomer.Equipment, leaver.Equipment);
    std::swap(newcomer.IsInFormation, leaver.IsInFormation);

    // The newcomer takes the leaver's place before the refresh. The refresh alone would drop the
    // leaver and append the newcomer at the end, which would change the character indices.
    if (const auto place = Find(_formationCache, leaver); place != _formationCache.end())
        *place = *owned;
    RefreshFormationCache();
    EventCenter::Publish(Events::CompanionFormationChanged);
    return true;
}

float CompanionManager::GetRequiredCultivation(const CompanionData& companion) const {
    // Companions use the same realm tables as the player, read at their own position.
    return RealmManager::Get().GetRequiredCultivation(companion.MajorIndex, companion.MinorLevel);
}

float CompanionManager::GetSuccessRate(const CompanionData& companion) const {
    return RealmManager::Get().GetSuccessRate(companion.MajorIndex, companion.MinorLevel);
}

float CompanionManager::GetFailureLossRate(const CompanionData& companion) const {
    return RealmManager::Get().GetFailureLossRate(companion.MajorIndex, companion.MinorLevel);
}

bool CompanionManager::TryBreakthrough(CompanionData& companion) {
    const RealmManager& player = RealmManager::Get();
    // The companion must be strictly below the player, so an equal realm is refused as well.
    if (companion.GetCurrentRealm() >= player.GetCurrentRealm())
        return Refuse("伙伴境界不能超过主角！");
    if (player.CurrentCultivation() < GetRequiredCultivation(companion))
        return false;
    if (!Breakthrough::Attempt(companion.GetCurrentRealm(), companion.PendingElixirSuccessBonus,
                               companion.PendingBreakthroughFailurePityBonus)) {
        // A failure ends here, with the realm, the points and the history unchanged.
        EventCenter::Publish(Events::CompanionBreakthroughFailed);
        return false;
    }
    Advance(companion);
    // Published after Advance, so listeners already read the new realm and bonuses.
    EventCenter::Publish(Events::CompanionBreakthroughSuccess);
    return true;
}

} // namespace Qavo
