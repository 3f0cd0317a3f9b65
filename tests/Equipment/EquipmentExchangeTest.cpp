/*
 * Moves equipment and gems between the storage ring and the two wearers, the player and a
 * companion, and checks that nothing is lost, doubled or moved by a refused request. The first
 * tests set up single situations and run the same steps for both wearers where the rule is shared.
 * The last one plays thousands of random moves and, after each, compares the ring and the worn
 * pieces with a separately kept ledger, and the attribute sheet with a fresh calculation.
 */
#include "Equipment/EquipmentExchange.h"

#include "Attribute/AttributeSystem.h"
#include "Companion/CompanionManager.h"
#include "Engine/Random.h"
#include "Equipment/EquipmentRefineManager.h"
#include "Realm/RealmManager.h"
#include "Support/GearTest.h"

#include <map>

namespace Qavo {
namespace {

using namespace EquipmentExchange;
using enum EquipmentSlot;

class EquipmentExchangeTest : public GearTest {
protected:
    EquipmentExchangeTest() {
        // The player and the companion both start at the first major realm, so a piece made for
        // realm 2 is too high for either.
        RealmManager::Get().RestoreState(1, 0, 0, {});
        _companion->MajorIndex = 1;
        CompanionManager::Get().AddCompanion(_companion);
    }

    static ItemData GemItem(std::string_view id) { return ItemDatabase::CreateGemItem(Gem(id)); }

    const std::shared_ptr<CompanionData> _companion = std::make_shared<CompanionData>();
    // A null wearer means the player. The companion has to be declared first, because members are
    // initialised in order of declaration and this array takes its address.
    const std::array<CompanionData*, 2> _wearers{nullptr, _companion.get()};
};

TEST_F(EquipmentExchangeTest, WithAFullRingASwapWorksAndHandsTheGemsOnButNothingComesOff) {
    for (CompanionData* const wearer : _wearers) {
        const Piece old = Put(0, MakePiece(Weapon));
        old->GemSockets = {"patk_1", "", "hp_2"};
        ASSERT_TRUE(WearFromRing(wearer, 0, old));
        const Piece next = Put(40, MakePiece(Weapon));
        FillRing();

        // A swap needs no spare slot: the old piece goes into slot 40, which the new one has just
        // left.
        ASSERT_TRUE(WearFromRing(wearer, 40, next));
        // Taking off and unsocketing both need somewhere to put the result, so the full ring
        // refuses them.
        EXPECT_EQ(TakeOffToRing(wearer, Weapon).Message, "纳戒已满！");
        EXPECT_EQ(UnsocketToRing(*next, 0).Message, "纳戒已满！");

        EXPECT_EQ(GetWorn(wearer, Weapon), next);
        EXPECT_EQ(Ring().GetEquipmentInstance(40), old);
        // The gems keep their socket positions, the empty middle one included, and leave the old
        // piece. If they stayed there too, each swap would double them.
        EXPECT_EQ(next->GemSockets, (std::array<std::string, 3>{"patk_1", "", "hp_2"}));
        EXPECT_EQ(old->GemSockets, (std::array<std::string, 3>{}));

        // A stack of the gem is room enough.
        Put(5, GemItem("patk_1"), 998);
        EXPECT_TRUE(UnsocketToRing(*next, 0));
        // The 998 gems already there and the returned one make 999 in the same slot.
        EXPECT_TRUE(Ring().SlotHolds(5, "gem_patk_1", 999));
    }
}

TEST_F(EquipmentExchangeTest, APieceAboveTheWearersRealmOrASecondSetOfGemsIsRefused) {
    for (CompanionData* const wearer : _wearers) {
        const Piece worn = Put(0, MakePiece(Chest));
        const Piece tooHigh = Put(1, MakePiece(Chest, EquipmentQuality::Common, 2));
        const Piece gemmed = Put(2, MakePiece(Chest));
        worn->GemSockets[0] = "hp_1";
        gemmed->GemSockets[1] = "pdef_1";
        ASSERT_TRUE(WearFromRing(wearer, 0, worn));

        EXPECT_EQ(WearFromRing(wearer, 1, tooHigh).Message, "境界不足，无法穿戴！");
        // A swap hands the old piece's gems on, so two sets would have to be merged. It is refused
        // even here, where the gems sit in different sockets, 0 and 1.
        EXPECT_EQ(WearFromRing(wearer, 2, gemmed).Message, "当前装备与目标装备均已镶嵌宝石，请先摘除其中一侧再替换。");
        EXPECT_EQ(GetWorn(wearer, Chest), worn);
        // Wearing the first piece emptied slot 0, so the two refused pieces are what remains in
        // the ring.
        EXPECT_EQ(Ring().UsedSlots(), 2);
    }
}

TEST_F(EquipmentExchangeTest, AChoiceThatWentStaleTouchesNothing) {
    const Piece sold = Put(0, MakePiece(Boots));
    sold->GemSockets[2] = "crit_1";
    // The test's pointer keeps the sold piece alive although the player no longer owns it, much
    // like a choice still held by an open window.
    ASSERT_TRUE(Ring().SellItem(0, 1));
    const Piece dropped = Put(0, MakePiece(Boots));
    Put(1, GemItem("hp_1"), 1);

    // Slot 0 now holds another piece. Going by the index alone would put on the wrong one, so the
    // piece has to match the slot as well.
    EXPECT_FALSE(WearFromRing(nullptr, 0, sold));
    // The piece is still in the ring, but slot 1 holds hp_1 and not the hp_4 asked for.
    EXPECT_FALSE(SocketFromRing(*dropped, 0, 1, Gem("hp_4")));
    // Here the gem matches and the piece is the stale part, so both have to be checked.
    EXPECT_FALSE(SocketFromRing(*sold, 0, 1, Gem("hp_1")));
    EXPECT_FALSE(UnsocketToRing(*sold, 2));

    EXPECT_EQ(Ring().GetEquipmentInstance(0), dropped);
    EXPECT_EQ(Ring().UsedSlots(), 2);
}

/// Plays at random, keeping a ledger of its own of what the player should have.
class RandomExchangeTest : public EquipmentExchangeTest {
protected:
    /// How many there are of each piece, by unique id, and of each gem, by item id.
    using Ledger = std::map<std::string, int>;

    // Moves draw their ring slots from below this number; the test blocks the rest.
    static constexpr int PlayedSlots = 12;
    // Has to match the switch in Move, where kinds 0 to 7 have a case and 8 falls to default.
    static constexpr int MoveKinds = 9;

    // A gem counts under its item id whether it sits in a socket or in a stack, so moving it
    // between them leaves the totals unchanged. The sign is 1 to add and -1 to take away.
    static void Enter(Ledger& ledger, const EquipmentInstance& piece, int sign) {
        ledger[piece.UniqueId] += sign;
        for (const std::string& gemId : piece.GemSockets)
            if (!gemId.empty())
                ledger[Gem(gemId).ItemId()] += sign;
    }

    // Empty slots and other items, such as the stones that block the ring, leave the ledger as it
    // is.
    static void Enter(Ledger& ledger, const ItemSlot& slot, int sign) {
        if (slot.Piece)
            Enter(ledger, *slot.Piece, sign);
        else if (slot.Holds(ItemType::Gem))
            ledger[slot.Data->Id] += sign * slot.Count;
    }

    Ledger TakeStock() const {
        Ledger stock;
        for (const ItemSlot& slot : Ring().Slots())
            Enter(stock, slot, 1);
        for (const CompanionData* const wearer : _wearers)
            for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
                if (const Piece piece = GetWorn(wearer, slot))
                    Enter(stock, *piece, 1);
        return stock;
    }

    /// A companion reads its pieces directly, so one dressed like the player shows what the sheet should say.
    static float AttackFromPlayersPieces() {
        CompanionData twin;
        for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
            twin.Equip(GetWorn(nullptr, slot), slot);
        const auto [flat, percent] = twin.AccumulateEquipmentAttributeModifiers(AttributeType::PhysicalAttack);
        // The percentage is a fraction: 150 flat and 0.1 give 165.
        return flat * (1 + percent);
    }

    bool GainPiece(EquipmentSlot slot) {
        const Piece piece = MakePiece(slot);
        const int placed = Ring().AddEquipmentWithInstance(piece);
        // A full ring places 0, which adds nothing to the totals but may leave zero entries
        // behind.
        Enter(_ledger, *piece, placed);
        return placed > 0;
    }

    bool GainGem() {
        const ItemData gem = ItemDatabase::CreateGemItem(GemDatabase::All()[Random::Range(0, 12)]);
        // The ring may take fewer than the two offered, so the ledger follows the number placed.
        const int placed = Ring().AddItem(gem, 2);
        _ledger[gem.Id] += placed;
        return placed > 0;
    }

    bool Sell(int index) {
        // Has to come before the sale, which empties the slot. The whole stack is struck off,
        // hence the sale of up to a full stack.
        Enter(_ledger, Ring().Slots()[index], -1);
        return Ring().SellItem(index, ItemData::StackLimit);
    }

    /// Whether the move was accepted.
    bool Move(int kind) {
        CompanionData* const wearer = _wearers[Random::Range(0, 2)];
        const auto slot = static_cast<EquipmentSlot>(Random::Range(0, 5));
        const int index = Random::Range(0, PlayedSlots);
        const int socket = Random::Range(0, 3);
        const int otherIndex = Random::Range(0, PlayedSlots);
        // Seven times in ten the piece is one being worn, otherwise one from a ring slot drawn
        // apart from the gem's. Either may be missing, so the cases below test the pointer before
        // using it.
        const Piece piece = Random::Value() < 0.7f ? GetWorn(wearer, slot) : Ring().GetEquipmentInstance(otherIndex);
        const ItemSlot* const held = Ring().FindFilledSlot(index);
        const GemData* const gem = held ? GemDatabase::FindByItemId(held->Data->Id) : nullptr;
        // clang-format off
        switch (kind) {
        case 0: return GainPiece(slot);
        case 1: return GainGem();
        case 2: return Sell(index);
        case 3: return WearFromRing(wearer, index, Ring().GetEquipmentInstance(index)).Succeeded;
        case 4: return TakeOffToRing(wearer, slot).Succeeded;
        case 5: return piece && gem && SocketFromRing(*piece, socket, index, *gem);
        case 6: return piece && UnsocketToRing(*piece, socket);
        case 7: return piece && EquipmentRefineManager::TryRefine(*piece, std::array{socket}, wearer != nullptr);
        default: return piece && EquipmentRefineManager::TryReforge(*piece, wearer != nullptr);
        }
        // clang-format on
    }

    // Among the moves only gains and sales write here; wearing, socketing, refining and reforging
    // must leave the totals alone.
    Ledger _ledger;
};

TEST_F(RandomExchangeTest, NoPieceOrGemIsLostOrDoubledAndTheSheetFollowsWhatIsWorn) {
    // With few slots to play in, the ring is often full.
    for (int index = PlayedSlots; index < Ring().Capacity(); ++index)
        Put(index, index % 2 ? ItemDatabase::RefineStone : ItemDatabase::ReforgeStone, ItemData::StackLimit);
    std::array<int, MoveKinds> accepted{};

    for (int step = 0; step < 6000; ++step) {
        const int kind = Random::Range(0, MoveKinds);
        accepted[kind] += Move(kind);

        // Map comparison treats an entry of 0 as different from no entry, and TakeStock makes none
        // for things that are gone.
        std::erase_if(_ledger, [](const auto& entry) { return entry.second == 0; });
        // Comparing after every step makes a failure name the very move that caused it.
        ASSERT_EQ(TakeStock(), _ledger) << "step " << step << ", move " << kind;
        ASSERT_NEAR(AttributeSystem::Get().GetValue(AttributeType::PhysicalAttack), AttackFromPlayersPieces(), 0.01f)
            << "step " << step << ", move " << kind;
    }
    // Guards against an empty success: of roughly 667 tries per kind, enough must be accepted for
    // the checks above to mean something.
    for (int kind = 0; kind < MoveKinds; ++kind)
        EXPECT_GE(accepted[kind], 20) << "move " << kind;
}

} // namespace
} // namespace Qavo
