#include "framework/core/data/xml_parser.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_name.h"

namespace QarnFramework {
namespace {

/// Thrown to end the object being read; the message is what the log shows.
struct ParseFailure : Error {
    using Error::Error;
};

int ParsedInt(std::string_view text) {
    if (auto value = ParseInt(text)) {
        return *value;
    }
    throw ParseFailure("Input string was not in a correct format: \"" + std::string(text) + "\"");
}

float ParsedFloat(std::string_view text) {
    if (auto value = ParseFloat(text)) {
        return *value;
    }
    throw ParseFailure("Input string was not in a correct format: \"" + std::string(text) + "\"");
}

bool ParsedBool(std::string_view text) {
    if (auto value = ParseBool(text)) {
        return *value;
    }
    throw ParseFailure("String was not recognized as a valid Boolean: \"" + std::string(text) + "\"");
}

}  // namespace

/// One forward pass over the text. Tags are found by '<' and '>' alone and split at spaces, so this reads the writer's
/// layout and little else.
class XMLParser::Scanner {
public:
    using Index = std::ptrdiff_t;
    static constexpr Index kNone = -1;

    Scanner(std::string_view text, AssetLookUp* lookUp) : text(text), lookUp(lookUp) {}

    bool complete = true;

    Ref<DataObject> DoParse(int depth) {
        auto data = Make<DataObject>();
        if (depth > kMaxDepth) {
            Fail(ParseFailure("Objects are nested more than " + ToString(kMaxDepth) + " deep"));
            stopped = true;
            return data;
        }
        try {
            if (!NextNode()) {
                complete = complete && !stopped && depth == 0 && IsBlank(text);
                return data;
            }
            if (ReadName(); space != kNone) {
                ReadAttributes([&](std::string_view key, std::string_view value) { data->Set(key, ParsedInt(value)); });
            }
            while (NextNode()) {
                if (!ReadMember(*data, depth)) {
                    return data;
                }
            }
            complete = false;
        } catch (const std::exception& failure) {
            Fail(failure);
        }
        return data;
    }

private:
    void Fail(const std::exception& failure) {
        complete = false;
        LogError("Error while parsing XML data: " + std::string(failure.what()));
    }

    static bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

    Index Find(char c, Index from) const {
        const auto found = text.find(c, static_cast<std::size_t>(from));
        return found == std::string_view::npos ? kNone : static_cast<Index>(found);
    }

    Index Find(std::string_view part, Index from) const {
        const auto found = text.find(part, static_cast<std::size_t>(from));
        return found == std::string_view::npos ? kNone : static_cast<Index>(found);
    }

    Index Length() const { return static_cast<Index>(text.size()); }

    std::string_view Cut(Index from, Index to) const {
        if (from < 0 || to < from || to > Length()) {
            throw ParseFailure("Index and length must refer to a location within the string");
        }
        return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }

    /// Finds the next tag: `start` at its '<', `end` at its '>'.
    bool NextNode() {
        if (stopped || end < 0 || end >= Length()) {
            return false;
        }
        start = Find('<', end);
        end = Find('>', end + 1);
        tagStart = start;
        return start != kNone && start < end;
    }

    /// The tag's name; `space` is the space after it, if there is one.
    std::string_view ReadName() {
        ++start;
        space = NextSpace();
        name = Cut(start, space == kNone ? end : space);
        return name;
    }

    Index NextSpace() const {
        const Index found = Find(' ', start);
        return found != kNone && found < end ? found : kNone;
    }

    /// `key="value" ` pairs up to the end of the tag. The quotes are skipped by position, not looked at.
    template <class Store>
    void ReadAttributes(Store store) {
        for (;;) {
            start = space + 1;
            space = NextSpace();
            if (space == kNone) {
                return;
            }
            pos = Find('=', start);
            if (pos == kNone || pos > space) {
                throw ParseFailure("An attribute has no value: " + std::string(Cut(start, space)));
            }
            pos2 = pos + 2;
            store(Cut(start, pos), Cut(pos2, space - 1));
        }
    }

    /// Reads what the current tag opens. False when it closes the object.
    bool ReadMember(DataObject& data, int depth) {
        const std::string_view member = ReadName();
        if (member.empty()) {
            throw ParseFailure("A tag has no name");
        }
        if (member[0] == '/') {
            return false;
        }
        if (member[0] != '_') {
            SubObject(data, member, depth);
        } else if (member.size() < 2) {
            throw ParseFailure("Index was outside the bounds of the array");
        } else if (space != kNone) {
            AttributeSection(data, member, depth);
        } else {
            ElementSection(data, member, depth);
        }
        return true;
    }

    void AttributeSection(DataObject& data, std::string_view member, int depth) {
        switch (member[1]) {
            case 'b':
                return ReadAttributes([&](auto key, auto value) { data.Set(key, ParsedBool(value)); });
            case 'f':
                if (member.size() == XMLName::FLOAT.size()) {
                    return ReadAttributes([&](auto key, auto value) { data.Set(key, ParsedFloat(value)); });
                }
                return Assets(data, DataKind::Font);
            case 'e':
                return Assets(data, DataKind::EventAsset);
            case 't':
                return Assets(data, DataKind::Texture);
            case 'g':
                return Assets(data,
                              member.size() == XMLName::GUISKIN.size() ? DataKind::GUISkin : DataKind::GeneralAsset);
            case 'w':
                return Assets(data, DataKind::WorldObject);
            case 'a':
                return Assets(data, DataKind::AudioClip);
            case 'm':
                return Assets(data, DataKind::Material);
            default:
                return SubObject(data, member, depth);
        }
    }

    void ElementSection(DataObject& data, std::string_view member, int depth) {
        switch (member[1]) {
            case 's':
                if (member.size() == XMLName::SUB_ARRAYS.size()) {
                    return SubArrays(data, depth);
                }
                if (member.size() == XMLName::STRING.size()) {
                    return Strings(data);
                }
                return StringArrays(data);
            case 'f':
                return NumberArrays<float>(data, &ParsedFloat);
            case 'i':
                return NumberArrays<int>(data, &ParsedInt);
            case 'b':
                return NumberArrays<bool>(data, &ParsedBool);
            default:
                return SubObject(data, member, depth);
        }
    }

    void Assets(DataObject& data, DataKind kind) {
        ReadAttributes([&](std::string_view key, std::string_view value) {
            if (lookUp) {
                data.SetAsset(kind, key, lookUp->Get(kind, ParsedInt(value)));
            }
        });
    }

    /// Reads the current tag again, as the head of an object of its own.
    Ref<DataObject> StepBackAndParse(int depth) {
        start = end = tagStart;
        return DoParse(depth + 1);
    }

    void SubObject(DataObject& data, std::string_view member, int depth) {
        auto child = StepBackAndParse(depth);
        data.Set(member, child);
    }

    template <class T>
    void NumberArrays(DataObject& data, T (*parse)(std::string_view)) {
        while (NextNode()) {
            const std::string_view key = ReadName();
            if (key.starts_with('/')) {
                return;
            }
            List<T> values;
            if (space != kNone && space < end - 2) {
                for (;;) {
                    start = space + 1;
                    space = NextSpace();
                    if (space == kNone) {
                        break;
                    }
                    values.Add(parse(Cut(start, space)));
                }
            } else {
                start = space + 1;
            }
            data.Set(key, values);
        }
    }

    /// The text of the CDATA section that follows the current tag, and of any that follow it at once: a text that
    /// held the end mark was written in two.
    std::optional<std::string> ReadCData() {
        if (!NextNode()) {
            return std::nullopt;
        }
        std::string value;
        Index from = start + static_cast<Index>(XMLName::CDATA_OPEN.size());
        for (;;) {
            end = Find(XMLName::CDATA_CLOSE, from);
            if (end == kNone) {
                throw ParseFailure("A text has no end");
            }
            value += Cut(from, end);
            end += static_cast<Index>(XMLName::CDATA_CLOSE.size());
            if (text.substr(static_cast<std::size_t>(end)).starts_with(XMLName::CDATA_OPEN)) {
                from = end + static_cast<Index>(XMLName::CDATA_OPEN.size());
            } else {
                break;
            }
        }
        NextNode();
        return value;
    }

    void Strings(DataObject& data) {
        while (NextNode()) {
            const std::string_view key = ReadName();
            if (key.starts_with('/')) {
                return;
            }
            if (const auto value = ReadCData()) {
                data.Set(key, std::string_view(*value));
            }
        }
    }

    /// The items' own names are not looked at: their order is what counts.
    template <class Item>
    List<Item> Items(std::string_view key, std::optional<Item> (Scanner::*readItem)(int), int depth) {
        const std::string closing = "/" + std::string(key);
        List<Item> items;
        while (NextNode()) {
            const std::string_view item = ReadName();
            const bool ends = item.starts_with('/');
            if (item != closing) {
                if (auto read = (this->*readItem)(depth)) {
                    items.Add(*read);
                }
            }
            if (ends) {
                break;
            }
        }
        return items;
    }

    std::optional<std::string> TextItem(int) { return ReadCData(); }
    std::optional<Ref<DataObject>> ObjectItem(int depth) { return StepBackAndParse(depth); }

    void StringArrays(DataObject& data) {
        while (NextNode()) {
            const std::string_view key = ReadName();
            if (key == XMLName::STRING_ARRAYS_CL) {
                return;
            }
            data.Set(key, Items(key, &Scanner::TextItem, 0));
        }
    }

    void SubArrays(DataObject& data, int depth) {
        while (NextNode()) {
            const std::string_view key = ReadName();
            if (key == XMLName::SUB_ARRAYS_CL) {
                return;
            }
            data.Set(key, Items(key, &Scanner::ObjectItem, depth));
        }
    }

    std::string_view text;
    AssetLookUp* lookUp;
    std::string_view name;
    Index start = 0;
    Index end = 0;
    Index pos = 0;
    Index pos2 = 0;
    Index space = 0;
    Index tagStart = 0;
    bool stopped = false;
};

Ref<DataObject> XMLParser::Parse() {
    Scanner scanner(text, lookUp.Get());
    auto data = scanner.DoParse(0);
    complete = scanner.complete;
    return data;
}

}  // namespace QarnFramework
