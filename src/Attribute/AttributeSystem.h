#pragma once

#include "Attribute/AttributeModifier.h"
#include "Core/Singleton.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Qavo {

/// The player's attribute sheet, computed from the modifiers that others register, and the player's attribute points.
/// A change only marks the sheet; it is rebuilt by the next read, the next flush or the end of the frame.
class AttributeSystem final : public Singleton<AttributeSystem> {
public:
    using PointMap = std::map<AttributeType, int>;

    /// An owner that keeps the result may change its value in place and call SetDirty.
    std::shared_ptr<AttributeModifier> AddModifier(AttributeModifier modifier);
    void AddModifier(std::shared_ptr<AttributeModifier> modifier);
    void RemoveModifier(const std::shared_ptr<AttributeModifier>& modifier);
    void RemoveModifiersBySource(ModifierSource source);
    void RemoveModifiersByUniqueId(std::string_view uniqueId);
    /// Leaves the points alone.
    void ClearAllModifiers();
    void SetDirty() { _isDirty = true; }

    /// Rebuilds a changed sheet without announcing it.
    [[nodiscard]] float GetValue(AttributeType attribute);
    /// Rebuilds and announces a changed sheet.
    void FlushRecalculateAndNotify();

    [[nodiscard]] int AvailablePoints() const { return _availablePoints; }
    void AddAvailablePoints(int points);
    [[nodiscard]] bool AllocatePoint(AttributeType attribute, int points);
    void ResetAllPoints();
    [[nodiscard]] int GetTotalAllocatedPoints() const;
    [[nodiscard]] int GetAllocatedPoints(AttributeType attribute) const;
    [[nodiscard]] const PointMap& GetAllocatedPoints() const { return _allocatedPoints; }
    /// Attributes that `allocated` lacks keep their points.
    void RestorePoints(int available, const PointMap& allocated);

private:
    void OnCreate() override;
    void OnLateUpdate() override { FlushRecalculateAndNotify(); }

    void InitializeAllocatedPoints();
    void RefreshBasePointModifiers();
    void RecalculateAll();
    void ApplyCaps();

    std::vector<std::shared_ptr<AttributeModifier>> _modifiers;
    std::array<float, EnumCount<AttributeType>> _finalValues{};
    bool _isDirty = true;
    int _availablePoints = 0;
    PointMap _allocatedPoints;
};

} // namespace Qavo
