#include "framework/core/data/xml_writer.h"

#include <charconv>
#include <cstring>

#include "foundation/float_text.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_name.h"

namespace QarnFramework {

namespace {

/// The buffer that the last text was written into, kept for the next unless it is large: a game writes a save of some
/// megabytes again and again, and memory taken afresh for each lay wherever the C library's heap then had room, so that
/// what ran before made the writing slower or faster.
struct KeptBuffer {
    static constexpr std::size_t kLargestKept = 8 * 1024 * 1024;

    static inline char* data = nullptr;
    static inline std::size_t capacity = 0;
};

}  // namespace

class XMLWriter::Layout {
public:
    explicit Layout(AssetLookUp* lookUp)
        : lookUp(lookUp),
          buffer(std::exchange(KeptBuffer::data, nullptr)),
          capacity(std::exchange(KeptBuffer::capacity, 0)) {
        if (!buffer) {
            buffer = new char[kFirstRoom];
            capacity = kFirstRoom;
        }
    }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    ~Layout() {
        if (capacity <= KeptBuffer::kLargestKept && capacity > KeptBuffer::capacity) {
            std::swap(buffer, KeptBuffer::data);
            std::swap(capacity, KeptBuffer::capacity);
        }
        delete[] buffer;
    }

    std::string_view Text() const { return {buffer, used}; }

    void Write(const DataObject& data, std::string_view name, int depth) {
        const std::uint32_t kinds = KindsIn(data);
        Head(data, kinds, name, depth);
        Attributes(data, kinds, DataKind::Float, XMLName::FLOAT, depth);
        Attributes(data, kinds, DataKind::Bool, XMLName::BOOL, depth);
        NumberArrays(data, kinds, DataKind::IntArray, XMLName::INT_ARRAYS, depth);
        NumberArrays(data, kinds, DataKind::FloatArray, XMLName::FLOAT_ARRAYS, depth);
        NumberArrays(data, kinds, DataKind::BoolArray, XMLName::BOOL_ARRAYS, depth);
        Strings(data, kinds, depth);
        StringArrays(data, kinds, depth);
        if (lookUp) {
            for (const auto& [kind, tag] : kAssetSections) {
                Assets(data, kinds, kind, tag, depth);
            }
        }
        SubObjects(data, kinds, depth);
        SubArrays(data, kinds, depth);
        Indent(depth);
        Append(XMLName::OPEN_CLOSE, name, XMLName::CLOSE, XMLName::NEW_LINE);
    }

private:
    using Entry = DataTable::Entry;

    /// An element of a list is named for its place in it.
    class IndexName {
    public:
        explicit IndexName(std::uint32_t index)
            : end(std::to_chars(digits, digits + sizeof digits, static_cast<int>(index)).ptr) {}
        std::string_view Text() const { return {digits, static_cast<std::size_t>(end - digits)}; }

    private:
        char digits[16];
        const char* end;
    };

    static constexpr std::pair<DataKind, std::string_view> kAssetSections[] = {
        {DataKind::Texture, XMLName::TEXTURE2D},       {DataKind::AudioClip, XMLName::AUDIOCLIP},
        {DataKind::WorldObject, XMLName::WORLDOBJECT}, {DataKind::GUISkin, XMLName::GUISKIN},
        {DataKind::Material, XMLName::MATERIAL},       {DataKind::Font, XMLName::FONT},
        {DataKind::EventAsset, XMLName::EVENTASSET},   {DataKind::GeneralAsset, XMLName::GENERALASSET},
    };

    /// The text is written into one buffer through a cursor; most pieces are a few bytes long, where a call to the
    /// string's own append cost more than the copy. The buffer doubles when it is full, and the text is copied out
    /// once at the end: cheaper than a walk of the whole tree beforehand for its size, and than a string's filling of
    /// all its room with zeroes.
    // `Room`, `Put` and `Append` are taken in line on purpose and `Grow` kept out: without the five a save takes half
    // again its instructions (17.6 M -> 26.3 M for `SavedGame::Text`: `valgrind --tool=callgrind
    // build/clang/qarn-bench --benchmark_filter='^SaveGame$' --benchmark_min_time=2`, its count by its calls).
    [[gnu::always_inline]] char* Room(std::size_t bytes) {
        if (bytes > capacity - used) {
            Grow(bytes);
        }
        char* at = buffer + used;
        used += bytes;
        return at;
    }

    [[gnu::noinline]] void Grow(std::size_t bytes) {
        const std::size_t grown = std::max(2 * capacity, used + bytes);
        char* moved = new char[grown];
        if (used > 0) {
            std::memcpy(moved, buffer, used);
        }
        delete[] std::exchange(buffer, moved);
        capacity = grown;
    }

    static constexpr std::size_t kFirstRoom = 64 * 1024;

    static std::size_t Length(std::string_view piece) { return piece.size(); }
    static std::size_t Length(char) { return 1; }

    /// Pieces of up to 16 bytes, most of them constants, are copied in place: a library call would cost more.
    [[gnu::always_inline]] static char* Put(char* to, std::string_view piece) {
        const std::size_t length = piece.size();
        const char* from = piece.data();
        if (length > 16) {
            std::memcpy(to, from, length);
        } else if (length >= 4) {
            Detail::CopyBytes(to, from, length);
        } else if (length > 0) {
            to[0] = from[0];
            to[length / 2] = from[length / 2];
            to[length - 1] = from[length - 1];
        }
        return to + length;
    }

    [[gnu::always_inline]] static char* Put(char* to, char c) {
        *to = c;
        return to + 1;
    }

    /// All pieces in the room taken for them together.
    template <class... Pieces>
    [[gnu::always_inline]] void Append(const Pieces&... pieces) {
        char* to = Room((Length(pieces) + ...));
        ((to = Put(to, pieces)), ...);
    }

    /// Every line starts so. Within the room a whole run of tabs is copied and only the line's own taken: the rest is
    /// written over by what follows.
    void Indent(int depth) {
        static constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
        const auto tabs = static_cast<std::size_t>(depth);
        if (tabs <= kTabs.size() && kTabs.size() <= capacity - used) {
            std::memcpy(buffer + used, kTabs.data(), kTabs.size());
            used += tabs;
        } else {
            std::memset(Room(tabs), '\t', tabs);
        }
    }

    /// A number's text, written into `digits`.
    static std::string_view NumberText(int value, char* digits) {
        const auto end = std::to_chars(digits, digits + kFloatTextSize, value).ptr;
        return {digits, static_cast<std::size_t>(end - digits)};
    }
    static std::string_view NumberText(std::uint32_t value, char* digits) {
        return NumberText(static_cast<int>(value), digits);
    }
    static std::string_view NumberText(float value, char* digits) {
        return {digits, static_cast<std::size_t>(ToChars(value, digits) - digits)};
    }
    static std::string_view NumberText(bool value, char* /*digits*/) {
        return value ? std::string_view("True") : std::string_view("False");
    }
    static std::string_view NumberText(std::uint8_t value, char* digits) { return NumberText(value != 0, digits); }

    template <class T>
    void Number(T value) {
        char digits[kFloatTextSize];
        Append(NumberText(value, digits));
    }

    static std::uint32_t KindBit(DataKind kind) { return std::uint32_t{1} << static_cast<int>(kind); }

    /// One bit for each kind that the object holds, so that a section it lacks costs no walk over its entries.
    static std::uint32_t KindsIn(const DataObject& data) {
        std::uint32_t kinds = 0;
        for (const Entry& entry : data.table.Entries()) {
            kinds |= KindBit(entry.kind);
        }
        return kinds;
    }

    static bool Holds(std::uint32_t kinds, DataKind kind) { return (kinds & KindBit(kind)) != 0; }

    template <class Visit>
    static void ForEach(const DataObject& data, DataKind kind, Visit visit) {
        for (const Entry& entry : data.table.Entries()) {
            if (entry.kind == kind) {
                visit(entry);
            }
        }
    }

    static std::string_view ScalarText(const Entry& entry, char* digits) {
        const std::uint32_t bits = entry.value.start;
        switch (entry.kind) {
            case DataKind::Float:
                return NumberText(std::bit_cast<float>(bits), digits);
            case DataKind::Bool:
                return NumberText(bits != 0, digits);
            default:
                return NumberText(std::bit_cast<int>(bits), digits);
        }
    }

    /// In the room taken for it at once, with its value's text written beforehand.
    void Attribute(const Entry& entry) {
        char digits[kFloatTextSize];
        Append(entry.Key(), XMLName::EQUALS, XMLName::QUOTE, ScalarText(entry, digits), XMLName::QUOTE, XMLName::SPACE);
    }

    void Head(const DataObject& data, std::uint32_t kinds, std::string_view name, int depth) {
        Indent(depth);
        Append(XMLName::OPEN, name);
        if (Holds(kinds, DataKind::Int)) {
            Append(' ');
            ForEach(data, DataKind::Int, [&](const Entry& entry) { Attribute(entry); });
        }
        Append(XMLName::CLOSE, XMLName::NEW_LINE);
    }

    void Attributes(const DataObject& data, std::uint32_t kinds, DataKind kind, std::string_view tag, int depth) {
        if (!Holds(kinds, kind)) {
            return;
        }
        Indent(depth + 1);
        Append(XMLName::OPEN, tag, XMLName::SPACE);
        ForEach(data, kind, [&](const Entry& entry) { Attribute(entry); });
        Append(XMLName::CLOSE_IMMEDIATE, XMLName::NEW_LINE);
    }

    void OpenSection(std::string_view tag, int depth) {
        Indent(depth + 1);
        Append(XMLName::OPEN, tag, XMLName::CLOSE, XMLName::NEW_LINE);
    }

    void CloseSection(std::string_view tag, int depth) {
        Indent(depth + 1);
        Append(XMLName::OPEN_CLOSE, tag, XMLName::CLOSE, XMLName::NEW_LINE);
    }

    template <class T>
    void NumberElements(const DataObject& data, const Entry& entry) {
        const char* bytes = data.table.Bytes({entry.value.start, 0}).data();
        for (std::uint32_t i = 0; i < entry.value.length; ++i) {
            T value;
            std::memcpy(&value, bytes + i * sizeof(T), sizeof(T));
            Append(' ');
            Number(value);
            static_assert(sizeof(T) == 4 || std::same_as<T, std::uint8_t>);
        }
    }

    void NumberArrays(const DataObject& data, std::uint32_t kinds, DataKind kind, std::string_view tag, int depth) {
        if (!Holds(kinds, kind)) {
            return;
        }
        OpenSection(tag, depth);
        ForEach(data, kind, [&](const Entry& entry) {
            Indent(depth + 2);
            Append(XMLName::OPEN, entry.Key());
            if (kind == DataKind::IntArray) {
                NumberElements<int>(data, entry);
            } else if (kind == DataKind::FloatArray) {
                NumberElements<float>(data, entry);
            } else {
                NumberElements<std::uint8_t>(data, entry);
            }
            Append(XMLName::SPACE, XMLName::CLOSE_IMMEDIATE, XMLName::NEW_LINE);
        });
        CloseSection(tag, depth);
    }

    /// A text may hold the section's end mark: it is then split over two sections, which the reader joins again.
    void CData(std::string_view value) {
        Append(XMLName::CDATA_OPEN);
        for (auto mark = value.find(XMLName::CDATA_CLOSE); mark != std::string_view::npos;
             mark = value.find(XMLName::CDATA_CLOSE)) {
            Append(value.substr(0, mark + 2), XMLName::CDATA_CLOSE, XMLName::CDATA_OPEN);
            value.remove_prefix(mark + 2);
        }
        Append(value, XMLName::CDATA_CLOSE);
    }

    void TextElement(std::string_view key, std::string_view value, int depth) {
        Indent(depth);
        if (value.find(XMLName::CDATA_CLOSE) != std::string_view::npos) {
            Append(XMLName::OPEN, key, XMLName::CLOSE);
            CData(value);
            Append(XMLName::OPEN_CLOSE, key, XMLName::CLOSE, XMLName::NEW_LINE);
            return;
        }
        Append(XMLName::OPEN, key, XMLName::CLOSE, XMLName::CDATA_OPEN, value, XMLName::CDATA_CLOSE,
               XMLName::OPEN_CLOSE, key, XMLName::CLOSE, XMLName::NEW_LINE);
    }

    void Strings(const DataObject& data, std::uint32_t kinds, int depth) {
        if (!Holds(kinds, DataKind::String)) {
            return;
        }
        OpenSection(XMLName::STRING, depth);
        ForEach(data, DataKind::String,
                [&](const Entry& entry) { TextElement(entry.Key(), data.table.Bytes(entry.value), depth + 2); });
        CloseSection(XMLName::STRING, depth);
    }

    void StringArrays(const DataObject& data, std::uint32_t kinds, int depth) {
        if (!Holds(kinds, DataKind::StringArray)) {
            return;
        }
        OpenSection(XMLName::STRING_ARRAYS, depth);
        ForEach(data, DataKind::StringArray, [&](const Entry& entry) {
            Indent(depth + 2);
            Append(XMLName::OPEN, entry.Key(), XMLName::CLOSE, XMLName::NEW_LINE);
            const char* ranges = data.table.Bytes({entry.value.start, 0}).data();
            for (std::uint32_t i = 0; i < entry.value.length; ++i) {
                DataTable::Range item;
                std::memcpy(&item, ranges + i * sizeof item, sizeof item);
                const IndexName index(i);
                TextElement(index.Text(), data.table.Bytes(item), depth + 3);
            }
            Indent(depth + 2);
            Append(XMLName::OPEN_CLOSE, entry.Key(), XMLName::CLOSE, XMLName::NEW_LINE);
        });
        CloseSection(XMLName::STRING_ARRAYS, depth);
    }

    void Assets(const DataObject& data, std::uint32_t kinds, DataKind kind, std::string_view tag, int depth) {
        if (!Holds(kinds, kind)) {
            return;
        }
        Indent(depth + 1);
        Append(XMLName::OPEN, tag);
        ForEach(data, kind, [&](const Entry& entry) {
            Append(XMLName::SPACE, entry.Key(), XMLName::EQUALS, XMLName::QUOTE);
            Number(lookUp->Add(kind, data.assets[static_cast<int>(entry.value.start)]));
            Append(XMLName::QUOTE);
        });
        Append(XMLName::SPACE, XMLName::CLOSE_IMMEDIATE, XMLName::NEW_LINE);
    }

    void SubObjects(const DataObject& data, std::uint32_t kinds, int depth) {
        if (!Holds(kinds, DataKind::Object)) {
            return;
        }
        ForEach(data, DataKind::Object, [&](const Entry& entry) {
            if (auto child = data.children[static_cast<int>(entry.value.start)]) {
                Write(*child, entry.Key(), depth + 1);
            }
        });
    }

    void SubArrays(const DataObject& data, std::uint32_t kinds, int depth) {
        if (!Holds(kinds, DataKind::ObjectArray)) {
            return;
        }
        OpenSection(XMLName::SUB_ARRAYS, depth);
        ForEach(data, DataKind::ObjectArray, [&](const Entry& entry) {
            Indent(depth + 2);
            Append(XMLName::OPEN, entry.Key(), XMLName::CLOSE, XMLName::NEW_LINE);
            for (std::uint32_t i = 0; i < entry.value.length; ++i) {
                const IndexName name(i);
                const std::string_view index = name.Text();
                if (auto element = data.children[static_cast<int>(entry.value.start + i)]) {
                    Write(*element, index, depth + 3);
                } else {
                    Indent(depth + 3);
                    Append(XMLName::OPEN, index, XMLName::CLOSE, XMLName::OPEN_CLOSE, index, XMLName::CLOSE,
                           XMLName::NEW_LINE);
                }
            }
            Indent(depth + 2);
            Append(XMLName::OPEN_CLOSE, entry.Key(), XMLName::CLOSE, XMLName::NEW_LINE);
        });
        CloseSection(XMLName::SUB_ARRAYS, depth);
    }

    AssetLookUp* lookUp;
    /// Written up to `used`; what follows is room.
    char* buffer;
    std::size_t capacity;
    std::size_t used = 0;
};

std::string XMLWriter::Write(const DataObject& data, std::string_view name, AssetLookUp* lookUp) {
    Layout layout(lookUp);
    layout.Write(data, name, 0);
    return std::string(layout.Text());
}

std::string XMLWriter::Write(const DataObject& data, std::string_view name,
                             FunctionRef<std::string(std::string_view)> finish) {
    Layout layout(nullptr);
    layout.Write(data, name, 0);
    return finish(layout.Text());
}

std::string DataObject::ToXML(const std::string& name) const {
    return XMLWriter::Write(*this, name, nullptr);
}

}  // namespace QarnFramework
