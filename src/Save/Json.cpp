#include "Save/Json.h"

#include "Engine/Numbers.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Qavo::Json::Detail {
namespace {

constexpr int MaxDepth = 64;
constexpr float LargestFloat = std::numeric_limits<float>::max();

bool IsDeeperThan(const Node& node, int depth) {
    if (depth < 0)
        return true;
    if (node.IsArray())
        return std::any_of(node.Begin(), node.End(), [&](const Node& entry) { return IsDeeperThan(entry, depth - 1); });
    if (node.IsObject())
        for (const auto& member : node.GetObject())
            if (IsDeeperThan(member.value, depth - 1))
                return true;
    return false;
}

} // namespace

rapidjson::Document Parse(std::string_view text) {
    text = WithoutByteOrderMark(text);
    rapidjson::Document document;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return document;

    // The iterative parser needs no call stack, however deep the text is nested.
    constexpr unsigned Flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseValidateEncodingFlag;
    if (document.Parse<Flags>(text.data(), text.size()).HasParseError())
        throw Error(rapidjson::GetParseError_En(document.GetParseError()));
    if (IsDeeperThan(document, MaxDepth))
        throw Error("The text is nested too deeply.");
    return document;
}

void Expect(bool hasExpectedType) {
    if (!hasExpectedType)
        throw Error("A value has the wrong type.");
}

std::string_view SpellFloat(float value, std::array<char, 32>& buffer) {
    const float finite = std::isnan(value) ? 0 : std::clamp(value, -LargestFloat, LargestFloat);
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), finite).ptr};
}

void Reader::Take(const Node& node, bool& value) {
    Expect(node.IsBool());
    value = node.GetBool();
}

void Reader::Take(const Node& node, int& value) {
    Expect(node.IsNumber());
    value = TruncateToInt(node.GetDouble());
}

void Reader::Take(const Node& node, std::int64_t& value) {
    Expect(node.IsNumber());
    value = node.IsInt64() ? node.GetInt64() : TruncateToInt64(node.GetDouble());
}

void Reader::Take(const Node& node, float& value) {
    Expect(node.IsNumber());
    if (const auto number = static_cast<float>(node.GetDouble()); std::isfinite(number))
        value = number;
}

void Reader::Take(const Node& node, std::string& value) {
    Expect(node.IsString());
    value.assign(node.GetString(), node.GetStringLength());
}

} // namespace Qavo::Json::Detail
