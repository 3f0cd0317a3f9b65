#pragma once

#include "Companion/RecruitSystem.h"
#include "UI/Refs/RecruitRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

/// Draws companions for immortal fate, and exchanges recruit points for a chosen one.
class RecruitUI final : public Component {
public:
    /// Closes the panel when it is open.
    void Show();
    void Hide() { _panel.Close(); }

private:
    void Build();
    void RefreshInfo();

    void DoDraw(int n);
    void ShowOne(const CompanionTemplate& drawn, DrawResult result);
    /// Grants the results too.
    void ShowTen(const std::vector<const CompanionTemplate*>& list);
    Routine ClearAfter(float seconds);

    void BuildGrid();
    void FillExchangeCell(SceneObject& cell, const CompanionTemplate& offer);
    void Exchange(const CompanionTemplate& wanted);

    Opened<RecruitPanelRefs> _panel;
    RoutineHandle _pendingClear;
};

} // namespace Qavo
