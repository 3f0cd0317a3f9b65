/*
 * Checks the layers of a save file one by one, without a running game: the JSON text, the sealed
 * envelope around it, and the hashes and Base64 code beneath. Fixtures and published vectors pin
 * the formats to something outside this code, which a round trip alone could not do. The other
 * cases settle which odd input is repaired, which falls back to a default and which is refused.
 */
#include "Save/Crypto.h"
#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace Qavo {
namespace {

// Takes out spaces inside strings too, which does no harm as both sides of the comparison go
// through it.
std::string WithoutSpace(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return text;
}

TEST(SaveJson, WritesTheKeysAndValuesOfAHandWrittenSaveInTheirOrder) {
    const std::string text = ReadFixture("Saves/Level4.json");
    EXPECT_EQ(WithoutSpace(SaveJson::Write(SaveJson::Read(text))), WithoutSpace(text));
}

TEST(SaveJson, FloatsOfEveryMagnitudeReadBackExactly) {
    // In the pieces of several rings, since no list of a save is this long.
    constexpr std::uint32_t Step = 104'729;
    // Counts up through the bit patterns of the positive finite floats, from the smallest one to
    // just below infinity. With this step that makes 20,426 values in six rings of at most 500
    // pieces, and the last sum of first and PerRing * Step still fits in 32 bits.
    constexpr std::uint32_t Infinity = 0x7F80'0000;
    constexpr std::uint32_t PerRing = 4000;
    constexpr std::size_t PerPiece = 8;
    for (std::uint32_t first = 1; first < Infinity; first += PerRing * Step) {
        // The largest 64-bit integer rides along, since it would come back changed if it passed
        // through a double.
        SaveData data{.LingBi = std::numeric_limits<std::int64_t>::max()};
        for (std::uint32_t bits = first; bits < std::min(Infinity, first + PerRing * Step); bits += Step) {
            if (data.InventorySlots.empty() ||
                data.InventorySlots.back().EquipInstance->MainAttrBaseValues.size() == PerPiece)
                data.InventorySlots.push_back({.ItemId = "equip_r1_s3", .Count = 1, .EquipInstance = SaveEquipment{}});
            data.InventorySlots.back().EquipInstance->MainAttrBaseValues.push_back(std::bit_cast<float>(bits));
        }
        EXPECT_EQ(SaveJson::Read(SaveJson::Write(data)), data);
    }
}

TEST(SaveJson, NeverWritesWhatItCouldNotRead) {
    // JSON has no infinity or NaN, and a lone 0xFF byte is not UTF-8. The writer replaces them
    // with the largest float, zero and U+FFFD, because the reader would refuse or ignore them as
    // they are.
    const SaveData read = SaveJson::Read(SaveJson::Write({.PlayerName = "\"\\\n\xFF",
                                                          .Cultivation = std::numeric_limits<float>::infinity(),
                                                          .PlayerElixirSuccessBonus = std::nanf("")}));
    EXPECT_EQ(read.PlayerName, "\"\\\n\uFFFD");
    EXPECT_EQ(read.Cultivation, std::numeric_limits<float>::max());
    EXPECT_EQ(read.PlayerElixirSuccessBonus, 0);
}

TEST(SaveJson, WhatIsMissingNullOrNotFiniteKeepsItsDefault) {
    // The number 1e39 is valid JSON but beyond the largest float, about 3.4e38, so it counts as
    // not finite and the default stays.
    for (const char* text : {"{}", "\xEF\xBB\xBF {}", R"({"PlayerName":null,"Companions":null,"Other":[{}]})",
                             R"({"BgmVolume":NaN,"Cultivation":-Infinity})", R"({"BgmVolume":1e39})"})
        EXPECT_EQ(SaveJson::Read(text), SaveData{}) << text;
}

TEST(SaveJson, NullEntriesKeepTheirPlaceOnlyWhereThePlaceCounts) {
    // A null is skipped in the history and among the companions, but in the ring and the skill
    // slots it holds an empty place, as the position there is the slot. GemIds has exactly three
    // places: a short list is filled up with empty ids, and of null, b, c and d the last is cut.
    const SaveData data = SaveJson::Read(R"({"BreakthroughHistory":[null,{"A":1}],"Companions":[null],
        "SkillSlots":[{"ActiveIds":[null,"n01"]}],"RecruitPoints":1e12,
        "InventorySlots":[null,{"EquipInstance":{"GemIds":["a"]}},{"EquipInstance":{"GemIds":[null,"b","c","d"]}}]})");
    EXPECT_EQ(data.BreakthroughHistory, (std::vector<SaveIntPair>{{1, 0}}));
    EXPECT_TRUE(data.Companions.empty());
    EXPECT_EQ(data.SkillSlots.at(0).ActiveIds, (std::vector<std::string>{"", "n01"}));
    EXPECT_EQ(data.RecruitPoints, std::numeric_limits<int>::max());
    EXPECT_EQ(data.InventorySlots.at(1).EquipInstance->GemIds, (std::array<std::string, 3>{"a", "", ""}));
    EXPECT_EQ(data.InventorySlots.at(2).EquipInstance->GemIds, (std::array<std::string, 3>{"", "b", "c"}));
}

TEST(SaveJson, RefusesDamagedText) {
    // The nesting sits under a key that the save does not know, so skipped values must be bounded
    // in depth as well. The reader has to throw here and not run out of stack.
    const std::string deep = R"({"Other":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", R"({"LingBi":1)", "{} x", deep,
                                                            R"({"LingBi":"1"})", "{\"PlayerName\":\"\xFF\"}"})
        EXPECT_THROW(std::ignore = SaveJson::Read(text), std::runtime_error) << text.substr(0, 20);
}

TEST(SaveFileCrypto, OpensAFileMadeByTheOpensslCommand) {
    // The file was sealed by another program, so this catches a mistake that sealing and opening
    // here would share.
    EXPECT_EQ(SaveFileCrypto::DecryptFromBytes(ReadFixture("Saves/Level4.dat")), ReadFixture("Saves/Level4.json"));
}

TEST(SaveFileCrypto, EachFileHasAFreshVectorAndADamagedEnvelopeIsRefused) {
    const std::string text = R"({"LingBi":12345})";
    const std::string file = SaveFileCrypto::EncryptToBytes(text);
    // The head takes 21 bytes. The text is exactly 16 bytes long and still grows to 32, as a full
    // block gets a whole block of padding.
    EXPECT_EQ(file.size(), 21 + 32);
    EXPECT_EQ(SaveFileCrypto::DecryptFromBytes(file), text);
    EXPECT_NE(SaveFileCrypto::EncryptToBytes(text), file);

    // In turn: nothing, a head without a body, a body one block short, a body that is no whole
    // number of blocks, another fifth byte, and another first letter.
    for (const std::string& damaged : {std::string(), file.substr(0, 21), file.substr(0, 21 + 16),
                                       file.substr(0, 21 + 17), "QAVO\2" + file.substr(5), "X" + file.substr(1)})
        EXPECT_EQ(SaveFileCrypto::DecryptFromBytes(damaged), std::nullopt) << damaged.size();
}

TEST(SaveFileCrypto, RecognisesPlainJson) {
    // A byte order mark and JSON's own white space may come before the brace. A vertical tab is
    // not JSON white space, so it does not count.
    for (const char* plain : {"{", "\xEF\xBB\xBF  {", "\t\r\n {"})
        EXPECT_TRUE(SaveFileCrypto::LooksLikeLegacyPlainJson(plain)) << plain;
    for (const char* other : {"", " ", "\xEF\xBB\xBF", "\v{", "QAVO{"})
        EXPECT_FALSE(SaveFileCrypto::LooksLikeLegacyPlainJson(other)) << other;
}

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::Base64Encode(bytes), text);
        EXPECT_EQ(Crypto::Base64Decode(text), bytes);
    }
    // Decoding is strict: missing or surplus padding, data after the padding, a space and the "-"
    // of the URL alphabet are all refused.
    for (const char* text : {"Zg", "Z===", "====", "Zg=a", " Zm8", "Zm8-"})
        EXPECT_EQ(Crypto::Base64Decode(text), std::nullopt) << text;
}

} // namespace
} // namespace Qavo
