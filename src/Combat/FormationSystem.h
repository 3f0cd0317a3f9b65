#pragma once

#include "Combat/UnitList.h"
#include "Core/Enums.h"
#include "Core/Singleton.h"

#include <map>
#include <string>

namespace Qavo {

class FormationSystem final : public Singleton<FormationSystem> {
public:
    /// A random living unit, of the back row only when the front row has fallen; null when nobody lives.
    [[nodiscard]] static CombatUnit* SelectTarget(const UnitList& enemies);

    void SetPosition(const std::string& unitId, FormationRow row) { _formation[unitId] = row; }
    [[nodiscard]] std::map<std::string, FormationRow> GetFormation() const { return _formation; }
    void ClearFormation() { _formation.clear(); }

private:
    std::map<std::string, FormationRow> _formation;
};

} // namespace Qavo
