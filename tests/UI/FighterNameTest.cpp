#include "Companion/CompanionPool.h"
#include "Core/DataStructs.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"
#include "Support/MainScreenTest.h"
#include "UI/UnitSlotUI.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <set>

namespace Qavo {
namespace {

/// The longest name that a player may give.
constexpr std::string_view PlayerName = "太上忘情逍遥道尊";
/// The longest name that still keeps to one line, and the smallest size that it may shrink to for that.
constexpr std::size_t LongestOneLineName = 5;
constexpr float SmallestNameSize = 28;

/// Window sizes: a small phone and the tallest one.
using WindowSize = std::array<int, 2>;
constexpr WindowSize Sizes[]{{540, 960}, {1080, 2400}};

std::set<std::string> EveryFighterName() {
    // Player names of six and seven characters as well, which break into lines of three and four.
    std::set<std::string> names;
    for (const std::size_t length : {6, 7, 8})
        names.insert(EncodeUtf8(DecodeUtf8(PlayerName).substr(0, length)));
    for (const CompanionTemplate& companion : CompanionPool::All())
        names.insert(companion.Name);
    // Neighbouring stages have the same enemies, so a stride meets them all.
    for (int index = 0; index < StageCalculator::TotalStages; index += 7) {
        const auto stage = StageCalculator::GetStage(index);
        for (const auto* spawns : {&stage->NormalSpawns, &stage->BossSpawns})
            for (const EnemySpawnEntry& spawn : *spawns)
                names.insert(spawn.Enemy->EnemyName);
    }
    return names;
}

/// How many characters each line of the label shows.
std::vector<std::size_t> LineLengths(const Text& label) {
    const TextLayout& layout = label.Layout();
    std::vector<std::size_t> lengths;
    for (const TextLayout::Line& line : layout.Lines)
        lengths.push_back(static_cast<std::size_t>(
            std::count_if(layout.Glyphs.begin() + static_cast<std::ptrdiff_t>(line.First),
                          layout.Glyphs.begin() + static_cast<std::ptrdiff_t>(line.End),
                          [](const TextLayout::Glyph& glyph) { return !IsWhiteSpace(glyph.Style.Character); })));
    return lengths;
}

/// What a player would find wrong with the name on the card, or nothing.
std::string NameFault(const Text& label) {
    const std::size_t length = DecodeUtf8(label.GetText()).size();
    const std::vector<std::size_t> lines = LineLengths(label);
    const std::string shape = fmt::format("lines of {} characters", fmt::join(lines, " and "));
    if (!label.FitsItsRectangle())
        return "leaves its box, in " + shape;
    if (std::ranges::count(lines, 1u) > 0 && length > 1)
        return "has a line of one character, in " + shape;
    if (length <= LongestOneLineName
            ? lines.size() != 1
            : lines.size() != 2 || std::max(lines[0], lines[1]) - std::min(lines[0], lines[1]) > 1)
        return "is not broken evenly, in " + shape;
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs)
        if (glyph.Style.FontSize < SmallestNameSize - 0.01f)
            return fmt::format("is drawn at size {:.1f}", glyph.Style.FontSize);
    return "";
}

class FighterNameTest : public MainScreenTest, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        SetWindowSize(GetParam()[0], GetParam()[1]);
        LaunchNewCharacter(PlayerName);
    }
};

TEST_P(FighterNameTest, EveryNameKeepsToOneLineOrTwoEvenOnes) {
    const Text& playerName = *Find("PlayerSlot_0")->FindDescendant<Text>("NameText");
    ASSERT_EQ(playerName.GetText(), PlayerName);
    EXPECT_EQ(NameFault(playerName), "");

    for (const char* const card : {"PlayerSlot_0", "EnemySlot_0"}) {
        UnitSlotUI& slot = *Find(card)->Get<UnitSlotUI>();
        const Text& label = *slot.Owner().FindDescendant<Text>("NameText");
        for (const std::string& name : EveryFighterName()) {
            slot.UpdateDisplay({.Name = name, .CurrentHP = 1, .MaxHP = 1, .IsAlive = true});
            EXPECT_EQ(NameFault(label), "") << "on " << card << ": " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FighterNameTest, testing::ValuesIn(Sizes),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return fmt::format("{}x{}", size.param[0], size.param[1]);
                         });

} // namespace
} // namespace Qavo
