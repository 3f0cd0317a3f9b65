/*
 * Makes the automatic player's decisions about companions, breakthroughs, attribute points and the
 * boss challenge. The functions keep no plan of their own: they read the state of the managers,
 * take one affordable step and repeat until a step is refused. Hero and companions draw on the
 * same cultivation, so their breakthroughs are decided in one place. BossHunt alone remembers
 * something between calls, namely the last progress and its time.
 */
#include "Attribute/AttributeSystem.h"
#include "Combat/CombatManager.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Engine/Time.h"
#include "Realm/Breakthrough.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Support/AutoPlayer.h"

#include <algorithm>

namespace Qavo::AutoPlayer {
namespace {

/// The companions' breakthroughs for every hundred of the hero's.
constexpr int CompanionPace = 90;
// How long the challenge may go on without progress before it is switched off.
constexpr double BossPatienceSeconds = 60;

/// False when nothing was drawn. Draws come cheaper by the ten, but an empty place cannot wait.
bool Draw() {
    RecruitSystem& recruits = RecruitSystem::Get();
    std::vector<const CompanionTemplate*> drawn = recruits.DrawTen();
    // Companions are counted before this round's draws are processed, so a single draw may follow
    // even a successful ten.
    if (std::ssize(CompanionManager::Get().AllCompanions()) < CompanionManager::MaxFormationSize)
        if (const CompanionTemplate* const single = recruits.Draw())
            drawn.push_back(single);
    for (const CompanionTemplate* const origin : drawn)
        recruits.ProcessDrawResult(*origin);
    return !drawn.empty();
}

void ExchangeForTheMostGifted() {
    // A companion already owned weighs nothing, so the choice falls on the most gifted of those
    // still missing.
    const auto appeal = [](const CompanionTemplate& origin) {
        return CompanionManager::Get().Owns(origin.Name) ? 0 : origin.Aptitude;
    };
    // When the points do not suffice the refusal is ignored, and they stay saved for a later
    // round.
    std::ignore = RecruitSystem::Get().Exchange(*std::ranges::max_element(CompanionPool::All(), {}, appeal));
}

void FieldTheMostGifted() {
    CompanionManager& companions = CompanionManager::Get();
    const CompanionList& formation = companions.FormationCompanions();
    for (const auto& candidate : companions.AllCompanions()) {
        if (candidate->IsInFormation)
            continue;
        // The size and the weakest member are looked up anew for each candidate, since earlier
        // ones may have changed the formation. With equal aptitude the present member stays.
        if (std::ssize(formation) < CompanionManager::MaxFormationSize)
            std::ignore = companions.ToggleFormation(*candidate);
        else if (const auto weakest = std::ranges::min(formation, {}, &CompanionData::Aptitude);
                 weakest->Aptitude() < candidate->Aptitude())
            std::ignore = companions.ReplaceCompanion(*weakest, *candidate);
    }
}

/// Null when it is the hero's turn.
CompanionData* FindCompanionToRaise() {
    const CompanionList& formation = CompanionManager::Get().FormationCompanions();
    if (formation.empty())
        return nullptr;
    const RealmManager& hero = RealmManager::Get();
    // Once the hero is at the top, the companions may catch up with his full count.
    const int pace = Breakthrough::IsAtTop(hero.GetCurrentRealm()) ? 100 : CompanionPace;
    const auto last = std::ranges::min(formation, {}, &CompanionData::GetCurrentRealm);
    // The division rounds down: after 10 or 11 breakthroughs of the hero the target is 9, so a
    // companion with 8 is due and one with 9 is not. After his first the target is 0, and he goes
    // on alone.
    return std::ssize(last->BreakthroughHistory) < hero.BreakthroughCount() * pace / 100 ? last.get() : nullptr;
}

/// False when cultivation is short. A failed attempt counts as made.
bool AttemptBreakthrough() {
    RealmManager& hero = RealmManager::Get();
    if (CompanionData* const companion = FindCompanionToRaise()) {
        // Companions are paid for from the hero's cultivation. If it is short for the one who is
        // due, the hero waits too and does not spend it on himself.
        if (hero.CurrentCultivation() < CompanionManager::Get().GetRequiredCultivation(*companion))
            return false;
        CompanionManager::Get().TryBreakthrough(*companion);
        return true;
    }
    if (!hero.CanBreakthrough())
        return false;
    std::ignore = hero.TryBreakthrough();
    return true;
}

// The turn runs through the four attributes in a circle: 0 is the attack, 3 is agility, and 4 is
// the attack again.
AttributeType CombatAttribute(int turn, AttributeType attack) {
    const std::array order{attack, AttributeType::Constitution, AttributeType::Root, AttributeType::Agility};
    return order[static_cast<std::size_t>(turn) % order.size()];
}

} // namespace

void Recruit() {
    // The exchange and the new line-up come after each successful draw, so with nothing drawn the
    // formation stays as it is.
    while (Draw()) {
        ExchangeForTheMostGifted();
        FieldTheMostGifted();
    }
}

void BreakThrough() {
    while (AttemptBreakthrough()) {
    }
}

void SpendPoints() {
    using enum AttributeType;
    AttributeSystem& sheet = AttributeSystem::Get();
    // Counting starts from the points already spent, so the pattern carries on from one call to
    // the next. Odd counts go to wisdom. Even ones are halved to give the combat turn: 0 is
    // strength, 2 constitution, 4 root, 6 agility, and 8 strength again.
    for (int spent = sheet.GetTotalAllocatedPoints(); sheet.AvailablePoints() > 0; ++spent)
        std::ignore = sheet.AllocatePoint(spent % 2 == 0 ? CombatAttribute(spent / 2, Strength) : Wisdom, 1);

    for (const auto& companion : CompanionManager::Get().FormationCompanions()) {
        // Companions get no wisdom, so the count serves as the turn without halving.
        for (int spent = companion->GetTotalAllocatedPoints(); companion->AvailablePoints > 0; ++spent) {
            const CompanionTemplate* const origin = CompanionPool::TryGetTemplateByName(companion->Name);
            const bool isMagical = CompanionPool::GetOffenseFocus(origin) == CompanionOffenseFocus::Magical;
            std::ignore = companion->AllocatePoint(CombatAttribute(spent, isMagical ? Spirit : Strength), 1);
        }
    }
}

void BossHunt::Review() {
    int progress = SaveBridge::Get().CurrentStageIndex + RealmManager::Get().BreakthroughCount();
    for (const auto& companion : CompanionManager::Get().FormationCompanions())
        progress += static_cast<int>(companion->BreakthroughHistory.size());
    // The exchange stores the new sum and compares the old one. Any difference restarts the clock,
    // even a drop after a companion with a shorter history has joined.
    if (std::exchange(_progress, progress) != progress)
        _lastProgressTime = Time::Now();
    const bool isHopeful = Time::Now() - _lastProgressTime < BossPatienceSeconds;
    // The switch is touched only when the answer changes, not at each review.
    if (isHopeful != CombatManager::Get().IsAutoChallenge())
        CombatManager::Get().SetAutoChallenge(isHopeful);
}

} // namespace Qavo::AutoPlayer
