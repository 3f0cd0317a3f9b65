#pragma once

#include "Engine/Strings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// Records to JSON text and back, from one list of fields for each record:
///
///     template <>
///     constexpr auto Json::Fields<Pair> = std::tuple{Field{"A", &Pair::A}, Field{"B", &Pair::B}};
///
/// A field is a bool, an int, a 64-bit int, a float, a string, a record, or an optional, vector or array of these.
/// A list may have a bound: the entries past it are not read, and the reader names the list.
/// This header is slow to compile: include it from sources only.
namespace Qavo::Json {

inline constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

template <class Record, class Value>
struct Field {
    std::string_view Key;
    Value Record::*Member;
    std::size_t MaxEntries = Unbounded;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;
template <class Record, class Value>
Field(const char*, Value Record::*, std::size_t) -> Field<Record, Value>;

/// Specialise for each record, inner records first.
template <class Record>
inline constexpr std::nullptr_t Fields = nullptr;

/// A null in a list of records is skipped. Specialise where the position counts: there it reads as a blank record.
template <class Record>
inline constexpr bool KeepsPlaceWhenNull = false;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Layout { Compact, Indented };

namespace Detail {

template <class T>
concept Record = !std::is_null_pointer_v<decltype(Fields<T>)>;

using Node = rapidjson::Value;

/// Sets `cut` when a list or an object had more entries than any record has; those are left out.
[[nodiscard]] rapidjson::Document Parse(std::string_view text, bool& cut);
void Expect(bool hasExpectedType);
/// The shortest text that reads back as the same float. An infinity becomes the largest float, and NaN becomes 0.
[[nodiscard]] std::string_view SpellFloat(float value, std::array<char, 32>& buffer);

template <class Output>
class Writer {
public:
    explicit Writer(Output& output) : _output(output) {}

    void Put(bool value) { _output.Bool(value); }
    void Put(int value) { _output.Int(value); }
    void Put(std::int64_t value) { _output.Int64(value); }

    void Put(float value) {
        std::array<char, 32> buffer;
        const std::string_view text = SpellFloat(value, buffer);
        _output.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }

    // The reader refuses bytes that are not UTF-8, so none may be written.
    void Put(const std::string& value) { IsUtf8(value) ? PutText(value) : PutText(MendUtf8(value)); }

    template <class T>
    void Put(const std::optional<T>& value) {
        if (value)
            Put(*value);
        else
            _output.Null();
    }

    template <std::ranges::range List>
    void Put(const List& list) {
        _output.StartArray();
        for (const auto& entry : list)
            Put(entry);
        _output.EndArray();
    }

    template <Record T>
    void Put(const T& record) {
        _output.StartObject();
        std::apply([&](const auto&... field) { ((PutText(field.Key), Put(record.*field.Member)), ...); }, Fields<T>);
        _output.EndObject();
    }

private:
    void PutText(std::string_view text) { _output.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); }

    Output& _output;
};

class Reader {
public:
    /// The keys of the lists that had more entries than their bound, each once.
    std::vector<std::string_view> Cut;

    template <class T>
    void TakeUnlessNull(const Node& node, T& value) {
        if (!node.IsNull())
            Take(node, value);
    }

    static void Take(const Node& node, bool& value);
    static void Take(const Node& node, int& value);
    static void Take(const Node& node, std::int64_t& value);
    static void Take(const Node& node, float& value);
    static void Take(const Node& node, std::string& value);

    template <class T>
    void Take(const Node& node, std::optional<T>& value) {
        Take(node, value.emplace());
    }

    template <class T>
    void Take(const Node& node, std::vector<T>& list, std::size_t maxEntries = Unbounded, std::string_view key = {}) {
        Expect(node.IsArray());
        list.clear();
        list.reserve(std::min<std::size_t>(node.Size(), maxEntries));
        for (const Node& entry : node.GetArray()) {
            if (entry.IsNull() && Record<T> && !KeepsPlaceWhenNull<T>)
                continue;
            if (list.size() == maxEntries) {
                NoteCut(key);
                break;
            }
            TakeUnlessNull(entry, list.emplace_back());
        }
    }

    template <class T, std::size_t Size>
    void Take(const Node& node, std::array<T, Size>& list) {
        Expect(node.IsArray());
        for (rapidjson::SizeType i = 0; i < node.Size() && i < Size; ++i)
            TakeUnlessNull(node[i], list[i]);
    }

    template <Record T>
    void Take(const Node& node, T& record) {
        Expect(node.IsObject());
        for (const auto& member : node.GetObject()) {
            const std::string_view key(member.name.GetString(), member.name.GetStringLength());
            const auto takeIfNamed = [&](const auto& field) {
                if (field.Key == key && !member.value.IsNull())
                    TakeField(member.value, record.*field.Member, field);
            };
            std::apply([&](const auto&... field) { (takeIfNamed(field), ...); }, Fields<T>);
        }
    }

    void NoteCut(std::string_view key) {
        if (std::ranges::find(Cut, key) == Cut.end())
            Cut.push_back(key);
    }

private:
    template <class Value, class F>
    void TakeField(const Node& node, Value& value, const F& field) {
        if constexpr (requires { Take(node, value, field.MaxEntries, field.Key); })
            Take(node, value, field.MaxEntries, field.Key);
        else
            Take(node, value);
    }
};

} // namespace Detail

/// The keys come in the order of the record's field list. An absent optional is null.
template <Detail::Record T>
[[nodiscard]] std::string Write(const T& record, Layout layout) {
    rapidjson::StringBuffer text;
    if (layout == Layout::Indented) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> output(text);
        output.SetIndent('\t', 1);
        Detail::Writer(output).Put(record);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> output(text);
        Detail::Writer(output).Put(record);
    }
    return {text.GetString(), text.GetSize()};
}

/// Nothing for a blank text or "null". A key that is missing, null or a non-finite float leaves the field at its
/// default; unknown keys are ignored; integers saturate. Throws Error for a text that is not JSON in UTF-8, is nested
/// absurdly deep, holds far more entries than any record, or holds a value of the wrong type. A text is taken
/// whatever its length.
/// `cut` gets the keys of the lists that were cut at their bounds; an empty key stands for one that no record has.
template <Detail::Record T>
[[nodiscard]] std::optional<T> Read(std::string_view text, std::vector<std::string_view>* cut = nullptr) {
    bool cutByParser = false;
    const rapidjson::Document document = Detail::Parse(text, cutByParser);
    Detail::Reader reader;
    std::optional<T> record;
    reader.TakeUnlessNull(document, record);
    if (cutByParser && reader.Cut.empty())
        reader.NoteCut("");
    if (cut)
        *cut = std::move(reader.Cut);
    return record;
}

} // namespace Qavo::Json
