#include "Save/Json.h"

#include "Engine/Numbers.h"
#include "Save/SaveLimits.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Qavo::Json::Detail {
namespace {

constexpr int MaxDepth = 64;
/// The values and the keys of members that a document holds: those of the save bound those of the transfer code of the
/// same game, which has fewer. A key that no record has is not held, and neither is what lies under it: neither counts.
constexpr std::size_t MaxValues = SaveLimits::MaxValues;
constexpr float LargestFloat = std::numeric_limits<float>::max();

using Handler = rapidjson::Document;

/// Builds the document from the parser's events, bounded in depth and in the number of values and keys that it holds.
/// What lies under a key that no record has is parsed and left out.
class BoundedBuilder {
public:
    enum class Failure { None, TooDeep, TooMany };

    BoundedBuilder(Handler& document, std::span<const std::string_view> keys) : _document(document), _keys(keys) {}

    [[nodiscard]] Failure Failed() const { return _failure; }

    bool Null() {
        return Scalar([&] { return _document.Null(); });
    }
    bool Bool(bool value) {
        return Scalar([&] { return _document.Bool(value); });
    }
    bool Int(int value) {
        return Scalar([&] { return _document.Int(value); });
    }
    bool Uint(unsigned value) {
        return Scalar([&] { return _document.Uint(value); });
    }
    bool Int64(std::int64_t value) {
        return Scalar([&] { return _document.Int64(value); });
    }
    bool Uint64(std::uint64_t value) {
        return Scalar([&] { return _document.Uint64(value); });
    }
    bool Double(double value) {
        return Scalar([&] { return _document.Double(value); });
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return Scalar([&] { return _document.RawNumber(text, length, copy); });
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return Scalar([&] { return _document.String(text, length, copy); });
    }

    bool StartObject() { return Open(true); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        if (_skipped > 0)
            return true;
        Frame& frame = _open.back();
        if (!std::ranges::binary_search(_keys, std::string_view(text, length))) {
            frame.SkipsValue = true;
            return true;
        }
        ++frame.Kept;
        // A member's key is held as its value is, and costs as much.
        if (++_values > MaxValues)
            return Fail(Failure::TooMany);
        return _document.Key(text, length, copy);
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(false); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    struct Frame {
        rapidjson::SizeType Kept = 0;
        bool IsObject = false;
        /// The key before the next value was left out.
        bool SkipsValue = false;
    };

    /// Whether the value that begins now goes into the document.
    bool Admits() {
        if (_skipped > 0 || _open.empty())
            return _skipped == 0;
        Frame& frame = _open.back();
        if (frame.IsObject)
            return !std::exchange(frame.SkipsValue, false);
        ++frame.Kept;
        return true;
    }

    bool Fail(Failure failure) {
        _failure = failure;
        return false;
    }

    /// False once the value cannot be had: it lies too deep, or there are too many.
    bool Begin(bool& admitted) {
        if (std::ssize(_open) + _skipped > MaxDepth)
            return Fail(Failure::TooDeep);
        admitted = Admits();
        if (admitted && ++_values > MaxValues)
            return Fail(Failure::TooMany);
        return true;
    }

    template <class Forward>
    bool Scalar(const Forward& forward) {
        bool admitted = false;
        if (!Begin(admitted))
            return false;
        return !admitted || forward();
    }

    bool Open(bool isObject) {
        bool admitted = false;
        if (!Begin(admitted))
            return false;
        if (!admitted) {
            ++_skipped;
            return true;
        }
        _open.push_back({.IsObject = isObject});
        return isObject ? _document.StartObject() : _document.StartArray();
    }

    bool Close() {
        if (_skipped > 0) {
            --_skipped;
            return true;
        }
        const Frame frame = _open.back();
        _open.pop_back();
        return frame.IsObject ? _document.EndObject(frame.Kept) : _document.EndArray(frame.Kept);
    }

    Handler& _document;
    std::span<const std::string_view> _keys;
    std::vector<Frame> _open;
    /// Containers open inside one that was left out.
    std::ptrdiff_t _skipped = 0;
    std::size_t _values = 0;
    Failure _failure = Failure::None;
};

} // namespace

rapidjson::Document Parse(std::string_view text, std::span<const std::string_view> keys) {
    text = WithoutByteOrderMark(text);
    rapidjson::Document document;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return document;
    // Once for the whole text, rather than for each string as the parser would.
    if (!IsUtf8(text))
        throw Error("The text is not UTF-8.");

    // The iterative parser needs no call stack, however deep the text is nested.
    constexpr unsigned Flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;
    rapidjson::ParseResult result;
    BoundedBuilder::Failure failure = BoundedBuilder::Failure::None;
    const auto generate = [&](Handler& handler) {
        BoundedBuilder builder(handler, keys);
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        rapidjson::Reader reader;
        result = reader.Parse<Flags>(input, builder);
        failure = builder.Failed();
        return !result.IsError();
    };
    document.Populate(generate);
    if (failure == BoundedBuilder::Failure::TooDeep)
        throw Error("The text is nested too deeply.");
    if (failure == BoundedBuilder::Failure::TooMany)
        throw Error("The text has too many entries.");
    if (result.IsError())
        throw Error(rapidjson::GetParseError_En(result.Code()));
    return document;
}

void ChargeRecordBytes(std::size_t& total, std::size_t bytes) {
    total += bytes;
    if (total > SaveLimits::MaxRecordBytes)
        throw Error("The text holds more entries than any game.");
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
