#pragma once

#include "Engine/Strings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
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
/// The reader takes every entry of a list: the rules that shrink a list, and the bounds that follow them, are the
/// callers'. This header is slow to compile: include it from sources only.
namespace Qavo::Json {

template <class Record, class Value>
struct Field {
    std::string_view Key;
    Value Record::*Member;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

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

/// The value of a key that no record has is left out of the document, unread, since nothing would read it.
/// `keys` is sorted.
[[nodiscard]] rapidjson::Document Parse(std::string_view text, std::span<const std::string_view> keys);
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

template <class T>
struct Innermost {
    using Type = T;
};
template <class T>
struct Innermost<std::optional<T>> : Innermost<T> {};
template <class T>
struct Innermost<std::vector<T>> : Innermost<T> {};
template <class T, std::size_t Size>
struct Innermost<std::array<T, Size>> : Innermost<T> {};

template <class T>
void CollectKeys(std::vector<std::string_view>& keys) {
    if constexpr (Record<T>)
        std::apply(
            [&keys](const auto&... field) {
                ((keys.push_back(field.Key),
                  CollectKeys<
                      typename Innermost<std::remove_cvref_t<decltype(std::declval<T&>().*field.Member)>>::Type>(keys)),
                 ...);
            },
            Fields<T>);
}

/// Every key of `T` and of the records within it, sorted, each once.
template <class T>
const std::vector<std::string_view>& KnownKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        CollectKeys<T>(all);
        std::ranges::sort(all);
        all.erase(std::ranges::unique(all).begin(), all.end());
        return all;
    }();
    return keys;
}

/// Throws once the entries that it has made take more memory than MaxRecordBytes: a list of empty records costs a few
/// bytes of text for each entry, and the entry many times that.
void ChargeRecordBytes(std::size_t& total, std::size_t bytes);

class Reader {
public:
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
    void Take(const Node& node, std::vector<T>& list) {
        Expect(node.IsArray());
        list.clear();
        for (const Node& entry : node.GetArray()) {
            if (entry.IsNull() && Record<T> && !KeepsPlaceWhenNull<T>)
                continue;
            ChargeRecordBytes(_recordBytes, sizeof(T));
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
                    Take(member.value, record.*field.Member);
            };
            std::apply([&](const auto&... field) { (takeIfNamed(field), ...); }, Fields<T>);
        }
    }

private:
    std::size_t _recordBytes = 0;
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
/// absurdly deep, holds far more values and keys than any game, or entries that would take far more memory than any
/// game's, or holds a value of the wrong type. A text is taken whatever its length.
template <Detail::Record T>
[[nodiscard]] std::optional<T> Read(std::string_view text) {
    const rapidjson::Document document = Detail::Parse(text, Detail::KnownKeys<T>());
    Detail::Reader reader;
    std::optional<T> record;
    reader.TakeUnlessNull(document, record);
    return record;
}

} // namespace Qavo::Json
