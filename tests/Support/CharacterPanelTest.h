/*
 * Launches the game for each test with a new character, then offers a party with its first slot
 * tapped, a recruited companion and the panel's tip text.
 */
#pragma once

#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Support/GameTest.h"
#include "Support/Party.h"

namespace Qavo {

/// A new character, looking at the character panel.
class CharacterPanelTest : public GameTest {
protected:
    void SetUp() override {
        LaunchNewCharacter("<b>青云");
        Wait(0.2);
    }

    void UseParty(const PartyPlan& plan) {
        BuildParty(plan);
        Tap("CharSlot_0");
    }

    // `name` must belong to a pool template. The draw has to append the companion, as the last one
    // in the list is returned.
    static CompanionData& Own(std::string_view name) {
        RecruitSystem::Get().ProcessDrawResult(*CompanionPool::TryGetTemplateByName(name));
        return *CompanionManager::Get().AllCompanions().back();
    }

    /// The newest one.
    [[nodiscard]] std::string Tip() const { return TextOf("CompanionPanel/FloatTip"); }
};

} // namespace Qavo
