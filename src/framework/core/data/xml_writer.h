#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// A text where the writer wrote it, with some bytes of room before it, so that its head can grow in place. When it
/// goes, its memory serves the writer's next text: a game writes a save of some megabytes again and again.
class WrittenText {
public:
    WrittenText() = default;
    /// A copy of a text made elsewhere.
    explicit WrittenText(std::string_view text);
    WrittenText(WrittenText&& other) noexcept;
    WrittenText& operator=(WrittenText&& other) noexcept;
    WrittenText(const WrittenText&) = delete;
    WrittenText& operator=(const WrittenText&) = delete;
    ~WrittenText();

    std::string_view View() const { return {buffer + begin, end - begin}; }
    bool IsEmpty() const { return begin == end; }
    /// Puts `piece` in before the byte at `at`, moving the bytes before it into the room; throws where the room is too
    /// small.
    void Insert(std::size_t at, std::string_view piece);

private:
    friend class XMLWriter;
    WrittenText(char* buffer, std::size_t capacity, std::size_t begin, std::size_t end)
        : buffer(buffer), capacity(capacity), begin(begin), end(end) {}
    void Release();

    char* buffer = nullptr;
    std::size_t capacity = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

class ListElements;
class WrittenLists;

/// Writes the text form of a `DataObject`, one fixed layout that the reader knows. Asset references are written only
/// when there is a look-up to collect the assets in; each reference gets an entry of its own.
class XMLWriter {
public:
    static std::string Write(const DataObject& data, std::string_view name, AssetLookUp* lookUp);
    /// The text without asset references, left where it was written, with the lists that were left to the writer made
    /// where they stand.
    static WrittenText Write(const DataObject& data, std::string_view name, const WrittenLists* lists = nullptr);
    /// The room that a written text has before it.
    static constexpr std::size_t kRoomBefore = 32;

private:
    friend class ListElements;
    friend class WrittenText;
    class Layout;
    /// Keeps the memory of a text that went for the next, if it is the largest so far within reason; frees the other.
    static void Keep(char* buffer, std::size_t capacity);
};

/// The elements of a list that the writer makes where it reaches the list: each is filled into an object handed over
/// empty, and written at once.
class ListElements {
public:
    ListElements(const ListElements&) = delete;
    ListElements& operator=(const ListElements&) = delete;

    /// Writes the next element as `fill` makes it.
    void Add(FunctionRef<void(DataObject&)> fill);
    /// Writes the next element as it is; none leaves a gap.
    void Add(const Ref<DataObject>& whole);

private:
    friend class XMLWriter::Layout;
    ListElements(XMLWriter::Layout& layout, int depth) : layout(layout), depth(depth) {}

    XMLWriter::Layout& layout;
    int depth;
    std::uint32_t count = 0;
    /// The one object that every element is filled into in turn.
    Ref<DataObject> element;
};

/// Lists that the writer makes where it reaches them, rather than their owners before: a save holds lists of thousands
/// of records, each an object of its own, that would be gathered only to be written once and dropped. While a save
/// gathers its tree, an owner whose saving goes into that tree alone, and into nothing that is kept or read, saves in a
/// `Window`; a list saved there may be left to the writer, with an empty list in its place.
class WrittenLists {
public:
    using Fill = std::function<void(ListElements&)>;

    WrittenLists() = default;
    WrittenLists(const WrittenLists&) = delete;
    WrittenLists& operator=(const WrittenLists&) = delete;

    /// Stands while a save gathers its tree.
    class Gathering {
    public:
        explicit Gathering(WrittenLists& lists) : outer(std::exchange(gathering, &lists)) {}
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
        ~Gathering() { gathering = outer; }

    private:
        WrittenLists* outer;
    };

    /// Lets what is saved while it stands leave its lists to the writer of the tree being gathered, if one is, and
    /// unless `opens` is false.
    class Window {
    public:
        explicit Window(bool opens = true) : outer(open) {
            if (opens) {
                open = gathering;
            }
        }
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
        ~Window() { open = outer; }

    private:
        WrittenLists* outer;
    };

    /// The lists of the tree being gathered, inside a window; none elsewhere.
    static WrittenLists* Open() { return open; }

    /// Gives the object an empty list under the key, which the writer fills.
    void Set(DataObject& data, std::string_view key, Fill fill);
    /// What fills the object's list under the key, if it was left to the writer.
    const Fill* Find(const DataObject& data, std::string_view key) const;

private:
    struct Later {
        const DataObject* data;
        std::string key;
        Fill fill;
    };

    std::vector<Later> lists;
    static constinit inline thread_local WrittenLists* gathering = nullptr;
    static constinit inline thread_local WrittenLists* open = nullptr;
};

}  // namespace QarnFramework
