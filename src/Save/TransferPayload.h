#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

// The game inside a transfer code. The fields are named as the keys of its JSON text, which are short to keep the code
// short; SaveTransferCodeExport.cpp shows what each one carries.

struct TransferIntPair {
    int A = 0;
    int B = 0;
};

struct TransferStringInt {
    std::string K;
    int V = 0;
};

struct TransferRootTier {
    std::string E;
    int Q = 0;
    int G = 0;
};

struct TransferAffix {
    std::string N;
    float V = 0;
};

/// With an empty `Id` it stands for no piece.
struct TransferEquip {
    std::string Id;
    int EL = 0;
    int Q = 0;
    int RC = 0;
    std::vector<float> MA;
    std::vector<TransferAffix> Af;
    /// Absent for a piece without gems.
    std::optional<std::array<std::string, 3>> G;
};

struct TransferInvSlot {
    int I = 0;
    std::string Id;
    int N = 0;
    std::optional<TransferEquip> Eq;
};

struct TransferSkillSlot {
    int Ci = 0;
    std::vector<std::string> A;
    std::vector<std::string> Ps;
};

struct TransferEquipSlot {
    std::string S;
    std::optional<TransferEquip> E;
};

struct TransferCompanion {
    std::string Nm;
    float Apt = 0;
    bool InF = false;
    int MI = 0;
    int ML = 0;
    int AP = 0;
    std::string IAS;
    std::string IPS;
    float ES = 0;
    float BP = 0;
    std::vector<TransferStringInt> AL;
    std::vector<TransferIntPair> BH;
    std::vector<TransferEquipSlot> Eq;
};

struct TransferPayload {
    int V = 1;
    int Schema = 0;
    /// The id and the nickname of the account that was signed in at the export; empty when none was.
    std::string Src;
    std::string SrcN;
    std::string Name;
    std::int64_t Time = 0;
    std::int64_t LB = 0;
    std::int64_t XY = 0;
    float Cu = 0;
    int MI = 0;
    int ML = 0;
    std::vector<TransferIntPair> BH;
    int AP = 0;
    std::vector<TransferStringInt> AL;
    int Stage = 0;
    int InvCap = 100;
    std::vector<TransferInvSlot> Inv;
    std::vector<TransferCompanion> Comps;
    std::vector<std::string> Learned;
    std::vector<TransferSkillSlot> Skills;
    std::vector<TransferEquipSlot> PEq;
    int RP = 0;
    float PES = 0;
    float PBP = 0;
    std::vector<std::string> Roots;
    int CaveL = 1;
    int SGL = 1;
    std::int64_t LQ = 0;
    std::int64_t LCC = 0;
    std::int64_t LCR = 0;
    std::vector<TransferRootTier> RootT;
    std::vector<std::string> Red;
    float Bgm = -1;
    bool Muted = false;
    bool ASE = false;
    int ASM = 0;
};

[[nodiscard]] std::string WriteTransferJson(const TransferPayload& payload);
/// Nothing for a blank text or "null". Throws for a text that holds no payload, or far more than any game has. Every
/// entry is read; the import bounds the lists once it has dropped what the game does not know.
[[nodiscard]] std::optional<TransferPayload> ReadTransferJson(std::string_view text);

[[nodiscard]] std::vector<std::string> WithoutEmpty(std::vector<std::string> ids);

} // namespace Qavo
