#pragma once

#include "Combat/UnitList.h"
#include "UI/UnitSlotUI.h"

#include <span>

namespace Qavo {

/// The cards of one side of the battle view, in the order of that side's units.
class BattleSide {
public:
    static constexpr std::size_t MaxSlots = 6;

    struct Slot {
        Handle<UnitSlotUI> Card;
        RoutineHandle Lunge;
    };

    BattleSide(const char* containerName, const char* slotPrefix, std::string_view prefabPath)
        : _containerName(containerName), _slotPrefix(slotPrefix), _prefabPath(prefabPath) {}

    /// Replaces the cards by hidden new ones. A missing container or template leaves the side without any.
    void RebuildSideSlots(SceneObject& view, std::size_t count);
    /// Cards beyond the units are hidden.
    void UpdateSide(const UnitList& units);
    /// Shows every card, whatever it shows.
    void ShowEverySlot();
    [[nodiscard]] std::span<Slot> Slots() { return _slots; }
    [[nodiscard]] Slot* SlotOf(const CombatUnit* unit, const UnitList& units);

    /// Puts a card back in its place in the grid and in the drawing order, if it belongs to this side.
    void SendHome(const SceneObject& card);
    /// Stops every lunge and sends every card home.
    void RestoreSlotsToHome();

private:
    void FindSide(SceneObject& view);

    const char* _containerName;
    const char* _slotPrefix;
    std::string_view _prefabPath;
    Handle<SceneObject> _container;
    std::vector<Slot> _slots;
};

} // namespace Qavo
