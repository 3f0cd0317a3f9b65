/*
 * Checks the engine's small building blocks: number formatting and rounding, UTF-8 text, random
 * draws, stored preferences and the worker thread. The formatting, rounding and text tests need no
 * world and mostly run tables of inputs against expected results. The generator and preference
 * tests use the WorldTest fixture, calling its Start() to begin again and its Files to spoil what
 * was stored.
 */
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/Strings.h"
#include "Engine/WorkerThread.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace Qavo {
namespace {

TEST(FormatTest, NumbersTakeTheirForms) {
    // Fixed takes halves away from zero, so 2.5 gives 3 and 0.125 gives 0.13. It goes by the short
    // decimal reading: 0.35f lies just below 0.35 and still becomes 0.4. A result that rounds to
    // zero loses its minus sign, and Signed drops trailing zeros as well.
    const std::pair<std::string, const char*> cases[] = {
        {Fixed(2.5f, 0), "3"},
        {Fixed(0.125f, 2), "0.13"},
        {Fixed(0.35f, 1), "0.4"},
        {Fixed(9.996f, 2), "10.00"},
        {Fixed(0.05f, 1), "0.1"},
        {Fixed(-0.04f, 1), "0.0"},
        {Fixed(0.0004f, 2), "0.00"},
        {Fixed(-12.34f, 1), "-12.3"},
        {Fixed(1e11f, 0), "100000000000"},
        {Fixed(92233720368.547758, 2), "92233720368.55"},
        {Signed(1.5f, 2), "+1.5"},
        {Signed(-100, 2), "-100"},
        {Signed(0.001f, 2), "0"},
        {Grouped(-123456), "-123,456"},
        {Grouped(1234567), "1,234,567"},
        {Shortest(3000000), "3000000"},
        {Shortest(0.15f), "0.15"},
        {Shortest(1e11f), "1E+11"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
    // A count too large to be dated gives an empty result, so a caller has to test it before use.
    EXPECT_FALSE(LocalDateTime(std::numeric_limits<std::int64_t>::max()));
}

TEST(NumbersTest, RoundingGoesToEvenAndSaturates) {
    // Ties go to the even neighbour here, 1234.5 to 1234 and -3.5 to -4, unlike in Fixed.
    // Out-of-range values stop at the limit and NaN becomes 0, because a plain cast of either is
    // undefined behaviour.
    EXPECT_EQ(RoundToInt64(1234.5), 1234);
    EXPECT_EQ(RoundToInt64(-3.5), -4);
    EXPECT_EQ(RoundToInt64(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncateToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt64(NAN), 0);
}

TEST(StringsTest, TextIsTrimmedMeasuredAndParsedByCharacter) {
    EXPECT_EQ(Trim("\u3000 青云 子\t"), "青云 子");
    // Runs of ASCII are skipped eight bytes at a time, so a fault lies before, inside and after such runs.
    const std::pair<std::string_view, bool> texts[] = {{"abcdefgh青云abcdefgh", true},
                                                       {"abcdefgh\xFF", false},
                                                       {"abcdefg\xE9\x9D", false},
                                                       {"\xF0\x9F\x98\x80"
                                                        "abcdefghijklmnop",
                                                        true},
                                                       {"abcdefghijklmnop\xC0\xAF", false},
                                                       {"abcdefgh\xED\xA0\x80"
                                                        "abcdefgh",
                                                        false},
                                                       {"青\x80"
                                                        "abcdefgh",
                                                        false},
                                                       {"", true}};
    // The refused texts hold a byte that never occurs in UTF-8, a three-byte character cut after
    // two, an overlong slash (C0 AF), an encoded surrogate (ED A0 80) and a continuation byte with
    // no lead.
    for (const auto& [text, valid] : texts)
        EXPECT_EQ(IsUtf8(text), valid) << text;
    // The same rule at the ends alone: a stray byte is not white space.
    const std::pair<std::string_view, std::string_view> ends[] = {{"\u3000 青云 子\t\u2029", "青云 子"},
                                                                  {"\xFF \u3000", "\xFF"},
                                                                  {"\u3000\xE3\x80", "\xE3\x80"},
                                                                  {"\u3000\x80", "\x80"},
                                                                  {" \xA0", "\xA0"},
                                                                  {"\u3000", ""},
                                                                  {"", ""}};
    // E3 80 is the start of U+3000's own encoding, E3 80 80, so trimming byte by byte would eat
    // it. A lone A0 is likewise no no-break space, which is C2 A0 in UTF-8.
    for (const auto& [text, trimmed] : ends)
        EXPECT_EQ(TrimmedView(text), trimmed);
    // Counted as the decoded text would count them, a stray byte a character.
    for (const std::string_view text : {"道a😀", "a\xFF\xE9", "\xF0\x9F\x98\x80\xF0\x9F", ""}) {
        std::size_t units = 0;
        for (const char32_t character : DecodeUtf8(text))
            units += Utf16Length(character);
        EXPECT_EQ(Utf16Length(text), units) << text;
    }
    // 道 and a take one unit each, the emoji a surrogate pair.
    EXPECT_EQ(Utf16Length("道a😀"), 4U);
    EXPECT_TRUE(IsBlank(" \u3000\t\u2029"));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_FALSE(IsBlank(" \xFF "));
    const std::vector<std::string> repeated{"b", "a", "b", "", "a", "c", ""};
    EXPECT_THAT(WithoutRepeats(repeated), testing::ElementsAre("b", "a", "", "c")) << "each where it first stands";
    EXPECT_EQ(DecodeUtf8("a\xFF\xE9"), U"a\uFFFD\uFFFD");
    for (const std::string_view stray : {"a\xFF\xE9", "\xE9\x80青\xF0\x9F\x98", "青云", "\xC0\xAF\xED\xA0\x80z"}) {
        EXPECT_EQ(MendUtf8(stray), EncodeUtf8(DecodeUtf8(stray))) << "each broken sequence takes one U+FFFD";
        // The second argument bounds the mended text in bytes: its exact size still passes, and
        // one byte less gives nullopt instead of a shortened text.
        EXPECT_EQ(MendUtf8(stray, MendUtf8(stray).size()), MendUtf8(stray));
        EXPECT_EQ(MendUtf8(stray, MendUtf8(stray).size() - 1), std::nullopt);
    }
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt(std::string(1'000'000, ' ') + "-7\u3000"), -7);
    // A number too large for int is refused here, not saturated as in the rounding functions.
    for (const char* const bad : {"", "1x", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST_F(WorldTest, TheGeneratorKeepsToItsRangesAndRepeatsFromASavedState) {
    std::set<int> drawn;
    // The upper bound is exclusive, so only four values can come up. The chance that 200 draws
    // miss one of them is negligible.
    for (int i = 0; i < 200; ++i)
        drawn.insert(Random::Range(-1, 3));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));

    const Random::State state = Random::GetState();
    const float next = Random::Value();
    // Moves the generator elsewhere, so that the last check can pass only if SetState really
    // brings the old state back.
    Random::Seed(42);
    Random::SetState(state);
    // Drawn between restoring and comparing: the ids must not advance the saved sequence, or the
    // next value would differ.
    EXPECT_NE(Random::UniqueId(), Random::UniqueId());
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(WorldTest, PreferencesOutliveTheRunAndABrokenFileReadsAsEmpty) {
    // Angle brackets, quotes and a line break have to survive being written to XML and read back.
    Preferences::SetString("name", "<青云> \"子\"\n");
    Preferences::SetInt("count", 3);
    Start();
    EXPECT_EQ(Preferences::GetString("name"), "<青云> \"子\"\n");
    EXPECT_EQ(Preferences::GetInt("count"), 3);

    Files.Write("preferences.xml", "\xFF garbage");
    Start();
    // Nothing is salvaged from the broken file, so the default passed in comes back instead of the
    // 3 stored earlier.
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
}

TEST(WorkerThreadTest, WorkRunsInOrderAndIsFinishedBeforeTheThreadEnds) {
    // Declared outside the block because the jobs write to it by reference until the worker is
    // gone.
    std::string done;
    {
        WorkerThread worker;
        worker.Post([&] { done += 'a'; });
        // Without this wait the check below would race with the job.
        worker.WaitUntilIdle();
        EXPECT_EQ(done, "a");
        for (const char letter : {'b', 'c', 'd'})
            worker.Post([&done, letter] { done += letter; });
    }
    // No wait is needed here: the worker's destructor has run the remaining jobs, in the order
    // they were posted.
    EXPECT_EQ(done, "abcd");
}

} // namespace
} // namespace Qavo
