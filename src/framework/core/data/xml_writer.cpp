#include "framework/core/data/xml_writer.h"

#include <charconv>

#include "foundation/float_text.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_name.h"

namespace QarnFramework {

namespace {

/// The buffer that the last text was written into, kept for the next unless it is large: a game writes a save of some
/// megabytes again and again, and memory taken afresh for each lay wherever the C library's heap then had room, so that
/// what ran before made the writing slower or faster. A text that is kept, as the retry slot keeps its save, hands its
/// buffer back when it goes.
struct KeptBuffer {
    static constexpr std::size_t kLargestKept = 8 * 1024 * 1024;

    static inline char* data = nullptr;
    static inline std::size_t capacity = 0;
};

}  // namespace

class XMLWriter::Layout {
public:
    explicit Layout(AssetLookUp* lookUp, const WrittenLists* later = nullptr)
        : lookUp(lookUp),
          later(later),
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
        if (buffer) {
            Keep(buffer, capacity);
        }
    }

    std::string_view Text() const { return {buffer + kRoomBefore, used - kRoomBefore}; }
    /// The text, left in the buffer, which goes with it.
    WrittenText Take() { return {std::exchange(buffer, nullptr), std::exchange(capacity, 0), kRoomBefore, used}; }

    /// An object is written from the plan of its shape, which is made the first time that shape is met.
    void Write(const DataObject& data, std::string_view name, int depth) {
        if (data.shared) {
            // The values of its shared kinds stand in their maps: it is written as a plain object that holds them all,
            // which stands for it where the lists left to the writer are looked up.
            const Ref<DataObject> settled = data.Settled();
            const auto outer = std::exchange(standIn, {settled.Get(), &data});
            Write(*settled, name, depth);
            standIn = outer;
            return;
        }
        std::unique_ptr<Plan> unkept;
        const Plan& plan = PlanFor(data, depth, unkept);
        const std::span<const Entry> entries = data.table.Entries();
        const char* text = plan.text.data();
        std::uint32_t written = 0;
        for (const Step& step : plan.steps) {
            PutPlanned(text + written, step.textEnd - written);
            written = step.textEnd;
            const std::uint32_t bits = entries.empty() ? 0 : entries[step.entry].value.start;
            switch (step.action) {
                case Action::Name:
                    Append(name);
                    break;
                case Action::Int:
                    Number(std::bit_cast<int>(bits));
                    break;
                case Action::Float:
                    Number(std::bit_cast<float>(bits));
                    break;
                case Action::Bool:
                    Number(bits != 0);
                    break;
                case Action::Text:
                    TextValue(data.table.Bytes(entries[step.entry].value));
                    break;
                default:
                    WriteValue(data, entries[step.entry], step.action, depth);
            }
        }
        PutPlanned(text + written, plan.size - written);
    }

    /// Writes the object as the element at `index` of a list; none leaves a gap there.
    void WriteElement(const Ref<DataObject>& element, std::uint32_t index, int depth) {
        const IndexName name(index);
        const std::string_view text = name.Text();
        if (element) {
            Write(*element, text, depth);
        } else {
            Indent(depth);
            Append(XMLName::OPEN, text, XMLName::CLOSE, XMLName::OPEN_CLOSE, text, XMLName::CLOSE, XMLName::NEW_LINE);
        }
    }

    /// Makes the object empty again, keeping its memory.
    static void Empty(DataObject& data) {
        data.table.Clear();
        data.children.Clear();
        data.assets.Clear();
        data.shared = nullptr;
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
    char* Room(std::size_t bytes) {
        if (bytes > capacity - used) {
            Grow(bytes);
        }
        char* at = buffer + used;
        used += bytes;
        return at;
    }

    void Reserve(std::size_t bytes) {
        if (bytes > capacity - used) {
            Grow(bytes);
        }
    }

    /// A plan's text is copied sixteen bytes at a time, without a library call: the plan holds as many bytes after its
    /// end, and the room past what is written is written over by what follows.
    void PutPlanned(const char* from, std::size_t length) {
        Reserve(length + kPlanPadding);
        char* to = buffer + used;
        for (std::size_t at = 0; at < length; at += kPlanPadding) {
            std::memcpy(to + at, from + at, kPlanPadding);
        }
        used += length;
    }

    static constexpr std::size_t kPlanPadding = 16;

    void Grow(std::size_t bytes) {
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
    static char* Put(char* to, std::string_view piece) {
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

    static char* Put(char* to, char c) {
        *to = c;
        return to + 1;
    }

    void Append(std::string_view piece) {
        // A stored text of no bytes may stand nowhere, which the library's copy refuses even for nothing.
        if (!piece.empty()) {
            std::memcpy(Room(piece.size()), piece.data(), piece.size());
        }
    }

    /// All pieces in the room taken for them together.
    template <class... Pieces>
    void Append(const Pieces&... pieces) {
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

    /// A number's text straight into the room, which has space for the longest.
    void Number(int value) {
        Reserve(kFloatTextSize);
        used = static_cast<std::size_t>(std::to_chars(buffer + used, buffer + capacity, value).ptr - buffer);
    }
    void Number(std::uint32_t value) { Number(static_cast<int>(value)); }
    void Number(float value) {
        Reserve(kFloatTextSize);
        used = static_cast<std::size_t>(ToChars(value, buffer + used) - buffer);
    }
    void Number(bool value) { Append(value ? std::string_view("True") : std::string_view("False")); }
    void Number(std::uint8_t value) { Number(value != 0); }

    /// Objects with the same keys of the same kinds in the same order, at the same depth, are written alike but for
    /// their values and their names: a save holds thousands of each of a few shapes, an item stack's, a variable's. The
    /// plan of a shape holds all the text between the values, tabs and keys and tags, and what each value is.
    enum class Action : std::uint8_t {
        Name,
        Int,
        Float,
        Bool,
        Text,
        IntArray,
        FloatArray,
        BoolArray,
        StringArray,
        Asset,
        Child,
        ObjectArray,
    };

    /// The text up to `textEnd`, then the value of an entry, or the object's name.
    struct Step {
        std::uint32_t textEnd;
        std::uint32_t entry;
        Action action;
    };

    struct Plan {
        int depth = 0;
        /// Each entry's key and kind, in the object's order.
        std::vector<std::uint64_t> shape;
        /// The text between the values, followed by `kPlanPadding` bytes of nothing.
        std::string text;
        std::size_t size = 0;
        std::vector<Step> steps;
    };

    static std::uint64_t ShapeOf(const Entry& entry) {
        return (std::uint64_t{entry.key} << 8) | static_cast<std::uint8_t>(entry.kind);
    }

    static bool Fits(const Plan& plan, std::span<const Entry> entries, int depth) {
        if (plan.depth != depth || plan.shape.size() != entries.size()) {
            return false;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (plan.shape[i] != ShapeOf(entries[i])) {
                return false;
            }
        }
        return true;
    }

    /// The plan that the object's siblings used, the one kept for its shape, or a new one. Past `kMostPlanText` bytes
    /// of plans, as in a text of few alike objects, a shape's plan serves its object alone, in `unkept`.
    const Plan& PlanFor(const DataObject& data, int depth, std::unique_ptr<Plan>& unkept) {
        const std::span<const Entry> entries = data.table.Entries();
        const auto at = static_cast<std::size_t>(depth);
        if (at < lastAt.size() && lastAt[at] && Fits(*lastAt[at], entries, depth)) {
            return *lastAt[at];
        }
        std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(depth);
        for (const Entry& entry : entries) {
            hash = Detail::MixWord(hash, ShapeOf(entry));
        }
        const Plan* plan = nullptr;
        if (const auto kept = plans.find(hash); kept != plans.end()) {
            plan = Fits(*kept->second, entries, depth) ? kept->second.get() : nullptr;
        } else if (planText < kMostPlanText) {
            auto made = MakePlan(data, depth);
            planText += made->text.size();
            plan = plans.emplace(hash, std::move(made)).first->second.get();
        }
        if (!plan) {
            unkept = MakePlan(data, depth);
            return *unkept;
        }
        if (at >= lastAt.size()) {
            lastAt.resize(at + 1, nullptr);
        }
        lastAt[at] = plan;
        return *plan;
    }

    static constexpr std::size_t kMostPlanText = 1024 * 1024;

    /// What is written of an object, in the order the reader expects: the ints in its head, the floats and bools as
    /// attributes of a line each, the arrays of numbers, the texts, the lists of texts, the assets' numbers in the
    /// look-up, the sub objects, and the lists of sub objects.
    class PlanMaker {
    public:
        PlanMaker(Plan& plan, std::span<const Entry> entries, int depth) : plan(plan), entries(entries), depth(depth) {}

        void Make(bool withAssets) {
            Indent(depth);
            Add(XMLName::OPEN);
            Take(Action::Name);
            if (Holds(DataKind::Int)) {
                Add(XMLName::SPACE);
                Attributes(DataKind::Int, Action::Int);
            }
            Add(XMLName::CLOSE);
            Add(XMLName::NEW_LINE);
            AttributeLine(DataKind::Float, Action::Float, XMLName::FLOAT);
            AttributeLine(DataKind::Bool, Action::Bool, XMLName::BOOL);
            NumberArrays(DataKind::IntArray, Action::IntArray, XMLName::INT_ARRAYS);
            NumberArrays(DataKind::FloatArray, Action::FloatArray, XMLName::FLOAT_ARRAYS);
            NumberArrays(DataKind::BoolArray, Action::BoolArray, XMLName::BOOL_ARRAYS);
            Section(DataKind::String, XMLName::STRING, [&](std::uint32_t i) {
                Indent(depth + 2);
                Add(XMLName::OPEN, KeyOf(i), XMLName::CLOSE, XMLName::CDATA_OPEN);
                Take(Action::Text, i);
                Add(XMLName::CDATA_CLOSE, XMLName::OPEN_CLOSE, KeyOf(i), XMLName::CLOSE, XMLName::NEW_LINE);
            });
            Section(DataKind::StringArray, XMLName::STRING_ARRAYS,
                    [&](std::uint32_t i) { Nested(i, Action::StringArray); });
            if (withAssets) {
                for (const auto& [kind, tag] : kAssetSections) {
                    Assets(kind, tag);
                }
            }
            ForEach(DataKind::Object, [&](std::uint32_t i) { Take(Action::Child, i); });
            Section(DataKind::ObjectArray, XMLName::SUB_ARRAYS,
                    [&](std::uint32_t i) { Nested(i, Action::ObjectArray); });
            Indent(depth);
            Add(XMLName::OPEN_CLOSE);
            Take(Action::Name);
            Add(XMLName::CLOSE, XMLName::NEW_LINE);
        }

    private:
        static std::string_view KeyText(const Entry& entry) { return entry.Key(); }
        std::string_view KeyOf(std::uint32_t i) const { return KeyText(entries[i]); }

        template <class... Pieces>
        void Add(const Pieces&... pieces) {
            (plan.text.append(pieces), ...);
        }
        void Indent(int tabs) { plan.text.append(static_cast<std::size_t>(tabs), '\t'); }
        void Take(Action action, std::uint32_t entry = 0) {
            plan.steps.push_back({static_cast<std::uint32_t>(plan.text.size()), entry, action});
        }

        bool Holds(DataKind kind) const {
            return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.kind == kind; });
        }
        template <class Visit>
        void ForEach(DataKind kind, Visit visit) {
            for (std::uint32_t i = 0; i < entries.size(); ++i) {
                if (entries[i].kind == kind) {
                    visit(i);
                }
            }
        }

        void Attributes(DataKind kind, Action action) {
            ForEach(kind, [&](std::uint32_t i) {
                Add(KeyOf(i), XMLName::EQUALS, XMLName::QUOTE);
                Take(action, i);
                Add(XMLName::QUOTE, XMLName::SPACE);
            });
        }

        void AttributeLine(DataKind kind, Action action, std::string_view tag) {
            if (Holds(kind)) {
                Indent(depth + 1);
                Add(XMLName::OPEN, tag, XMLName::SPACE);
                Attributes(kind, action);
                Add(XMLName::CLOSE_IMMEDIATE, XMLName::NEW_LINE);
            }
        }

        template <class Visit>
        void Section(DataKind kind, std::string_view tag, Visit visit) {
            if (!Holds(kind)) {
                return;
            }
            Indent(depth + 1);
            Add(XMLName::OPEN, tag, XMLName::CLOSE, XMLName::NEW_LINE);
            ForEach(kind, visit);
            Indent(depth + 1);
            Add(XMLName::OPEN_CLOSE, tag, XMLName::CLOSE, XMLName::NEW_LINE);
        }

        void NumberArrays(DataKind kind, Action action, std::string_view tag) {
            Section(kind, tag, [&](std::uint32_t i) {
                Indent(depth + 2);
                Add(XMLName::OPEN, KeyOf(i));
                Take(action, i);
                Add(XMLName::SPACE, XMLName::CLOSE_IMMEDIATE, XMLName::NEW_LINE);
            });
        }

        /// A list whose elements are lines of their own.
        void Nested(std::uint32_t i, Action action) {
            Indent(depth + 2);
            Add(XMLName::OPEN, KeyOf(i), XMLName::CLOSE, XMLName::NEW_LINE);
            Take(action, i);
            Indent(depth + 2);
            Add(XMLName::OPEN_CLOSE, KeyOf(i), XMLName::CLOSE, XMLName::NEW_LINE);
        }

        void Assets(DataKind kind, std::string_view tag) {
            if (!Holds(kind)) {
                return;
            }
            Indent(depth + 1);
            Add(XMLName::OPEN, tag);
            ForEach(kind, [&](std::uint32_t i) {
                Add(XMLName::SPACE, KeyOf(i), XMLName::EQUALS, XMLName::QUOTE);
                Take(Action::Asset, i);
                Add(XMLName::QUOTE);
            });
            Add(XMLName::SPACE, XMLName::CLOSE_IMMEDIATE, XMLName::NEW_LINE);
        }

        Plan& plan;
        std::span<const Entry> entries;
        int depth;
    };

    std::unique_ptr<Plan> MakePlan(const DataObject& data, int depth) const {
        auto plan = std::make_unique<Plan>();
        plan->depth = depth;
        const std::span<const Entry> entries = data.table.Entries();
        plan->shape.reserve(entries.size());
        for (const Entry& entry : entries) {
            plan->shape.push_back(ShapeOf(entry));
        }
        PlanMaker(*plan, entries, depth).Make(lookUp != nullptr);
        plan->size = plan->text.size();
        plan->text.append(kPlanPadding, '\0');
        return plan;
    }

    void AppendPiece(const char* from, std::size_t length) { Append(std::string_view(from, length)); }

    void WriteValue(const DataObject& data, const Entry& entry, Action action, int depth) {
        switch (action) {
            case Action::IntArray:
                NumberElements<int>(data, entry);
                break;
            case Action::FloatArray:
                NumberElements<float>(data, entry);
                break;
            case Action::BoolArray:
                NumberElements<std::uint8_t>(data, entry);
                break;
            case Action::StringArray:
                StringElements(data, entry, depth + 3);
                break;
            case Action::Asset:
                Number(lookUp->Add(entry.kind, data.assets[static_cast<int>(entry.value.start)]));
                break;
            case Action::Child:
                if (const Ref<DataObject>& child = data.children[static_cast<int>(entry.value.start)]) {
                    Write(*child, entry.Key(), depth + 1);
                }
                break;
            case Action::ObjectArray:
                if (const WrittenLists::Fill* fill = LeftToWriter(data, entry)) {
                    ListElements elements(*this, depth + 3);
                    (*fill)(elements);
                } else {
                    ObjectElements(data, entry, depth + 3);
                }
                break;
            default:
                break;
        }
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

    /// A text may hold the section's end mark: it is then split over two sections, which the reader joins again.
    /// Most texts hold no bracket at all, which one search of the bytes tells.
    void TextValue(std::string_view value) {
        if (value.empty() || !std::memchr(value.data(), ']', value.size())) {
            Append(value);
            return;
        }
        for (auto mark = value.find(XMLName::CDATA_CLOSE); mark != std::string_view::npos;
             mark = value.find(XMLName::CDATA_CLOSE)) {
            Append(value.substr(0, mark + 2), XMLName::CDATA_CLOSE, XMLName::CDATA_OPEN);
            value.remove_prefix(mark + 2);
        }
        Append(value);
    }

    void TextElement(std::string_view key, std::string_view value, int depth) {
        Indent(depth);
        Append(XMLName::OPEN, key, XMLName::CLOSE, XMLName::CDATA_OPEN);
        TextValue(value);
        Append(XMLName::CDATA_CLOSE, XMLName::OPEN_CLOSE, key, XMLName::CLOSE, XMLName::NEW_LINE);
    }

    void StringElements(const DataObject& data, const Entry& entry, int depth) {
        const char* ranges = data.table.Bytes({entry.value.start, 0}).data();
        for (std::uint32_t i = 0; i < entry.value.length; ++i) {
            DataTable::Range item;
            std::memcpy(&item, ranges + i * sizeof item, sizeof item);
            const IndexName index(i);
            TextElement(index.Text(), data.table.Bytes(item), depth);
        }
    }

    /// A list left to the writer stands empty in its object.
    const WrittenLists::Fill* LeftToWriter(const DataObject& data, const Entry& entry) const {
        if (!later || entry.value.length != 0) {
            return nullptr;
        }
        return later->Find(&data == standIn.first ? *standIn.second : data, entry.Key());
    }

    void ObjectElements(const DataObject& data, const Entry& entry, int depth) {
        for (std::uint32_t i = 0; i < entry.value.length; ++i) {
            WriteElement(data.children[static_cast<int>(entry.value.start + i)], i, depth);
        }
    }

    AssetLookUp* lookUp;
    const WrittenLists* later;
    /// The plain object being written in place of an object that shares kinds, and that object.
    std::pair<const DataObject*, const DataObject*> standIn{nullptr, nullptr};
    /// The plans of this text's shapes, by a hash of the shape; one that another shape hashed to first is not kept.
    std::unordered_map<std::uint64_t, std::unique_ptr<Plan>> plans;
    std::size_t planText = 0;
    /// The plan last used at each depth.
    std::vector<const Plan*> lastAt;
    /// Written up to `used`; what follows is room.
    char* buffer;
    std::size_t capacity;
    std::size_t used = kRoomBefore;
};

std::string XMLWriter::Write(const DataObject& data, std::string_view name, AssetLookUp* lookUp) {
    Layout layout(lookUp);
    layout.Write(data, name, 0);
    return std::string(layout.Text());
}

WrittenText XMLWriter::Write(const DataObject& data, std::string_view name, const WrittenLists* lists) {
    Layout layout(nullptr, lists);
    layout.Write(data, name, 0);
    return layout.Take();
}

void XMLWriter::Keep(char* buffer, std::size_t capacity) {
    if (capacity <= KeptBuffer::kLargestKept && capacity > KeptBuffer::capacity) {
        std::swap(buffer, KeptBuffer::data);
        std::swap(capacity, KeptBuffer::capacity);
    }
    delete[] buffer;
}

WrittenText::WrittenText(std::string_view text)
    : buffer(new char[XMLWriter::kRoomBefore + text.size()]),
      capacity(XMLWriter::kRoomBefore + text.size()),
      begin(XMLWriter::kRoomBefore),
      end(capacity) {
    std::memcpy(buffer + begin, text.data(), text.size());
}

WrittenText::WrittenText(WrittenText&& other) noexcept
    : buffer(std::exchange(other.buffer, nullptr)),
      capacity(std::exchange(other.capacity, 0)),
      begin(std::exchange(other.begin, 0)),
      end(std::exchange(other.end, 0)) {}

WrittenText& WrittenText::operator=(WrittenText&& other) noexcept {
    if (this != &other) {
        Release();
        buffer = std::exchange(other.buffer, nullptr);
        capacity = std::exchange(other.capacity, 0);
        begin = std::exchange(other.begin, 0);
        end = std::exchange(other.end, 0);
    }
    return *this;
}

WrittenText::~WrittenText() {
    Release();
}

void WrittenText::Release() {
    if (buffer) {
        XMLWriter::Keep(std::exchange(buffer, nullptr), std::exchange(capacity, 0));
    }
    begin = end = 0;
}

void WrittenText::Insert(std::size_t at, std::string_view piece) {
    if (at > end - begin) {
        throw Error("a piece cannot go in past the end of a written text");
    }
    if (piece.size() > begin) {
        throw Error("a written text has " + ToString(static_cast<std::int64_t>(begin)) + " bytes of room before it, " +
                    ToString(static_cast<std::int64_t>(piece.size())) + " are put in");
    }
    char* from = buffer + begin;
    begin -= piece.size();
    std::memmove(buffer + begin, from, at);
    std::memcpy(buffer + begin + at, piece.data(), piece.size());
}

void ListElements::Add(FunctionRef<void(DataObject&)> fill) {
    if (element) {
        XMLWriter::Layout::Empty(*element);
    } else {
        element = Make<DataObject>();
    }
    fill(*element);
    layout.WriteElement(element, count++, depth);
}

void ListElements::Add(const Ref<DataObject>& whole) {
    layout.WriteElement(whole, count++, depth);
}

void WrittenLists::Set(DataObject& data, std::string_view key, Fill fill) {
    data.Set(key, List<Ref<DataObject>>());
    lists.push_back({&data, std::string(key), std::move(fill)});
}

const WrittenLists::Fill* WrittenLists::Find(const DataObject& data, std::string_view key) const {
    for (const Later& list : lists) {
        if (list.data == &data && list.key == key) {
            return &list.fill;
        }
    }
    return nullptr;
}

std::string DataObject::ToXML(const std::string& name) const {
    return std::string(XMLWriter::Write(*this, name).View());
}

}  // namespace QarnFramework
