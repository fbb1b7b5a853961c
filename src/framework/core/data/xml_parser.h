#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

class DataArena;

/// A place in a text, by its byte offset, and what is wrong there.
struct XMLFault {
    std::ptrdiff_t offset = 0;
    std::string cause;
    /// Found where the text ends, though placed at the head of the object that it concerns.
    bool atEnd = false;
    /// For a closing tag of another name: where the object that it ends was opened, and the cause that the two names
    /// give the other way round, as two closing tags swapped give.
    std::ptrdiff_t opening = -1;
    std::string swapped;
    /// A closing tag one too many, which the reader left out, so that it ends nothing.
    bool leftOut = false;
};

/// Reads the text form of a `DataObject`. It only looks like XML: see docs/data-format.md.
class XMLParser {
public:
    /// The text must outlive the parser. Without a look-up, asset references are left out. Objects nested deeper than
    /// `Engine::Limits().dataDepth` are a parse error.
    explicit XMLParser(std::string_view text, Ref<AssetLookUp> lookUp = {}) : text(text), lookUp(lookUp) {}

    /// Never throws: an error is logged and ends the object it occurs in, which keeps what it had.
    Ref<DataObject> Parse();
    /// For a read that is done again where it is told of, should it meet an error: `Parse` then logs nothing.
    void Quiet() { quiet = true; }
    /// After `Parse`: false when there was an error, or the text ended inside an object.
    bool IsComplete() const { return complete; }
    /// After `Parse`: where the first error is, or where an object that the text does not close was opened. Present
    /// whenever the text is not complete.
    const std::optional<XMLFault>& Damage() const { return damage; }
    /// After `Parse`: each closing tag whose name is not its opening's, in text order. Any closing tag ends its object,
    /// but for one too many, which is left out (`XMLFault::leftOut`).
    const std::vector<XMLFault>& Mismatches() const { return mismatches; }

    /// A run of the items of the root's first list, read from the head of one of them.
    struct ItemsRead {
        std::vector<Ref<DataObject>> items;
        /// The '>' at the end of the last item, and the first character after it that is not a space, if any.
        std::ptrdiff_t end = -1;
        std::ptrdiff_t next = -1;
        /// How many levels of objects the run met, counting the root's.
        std::size_t depths = 0;
        /// Where the items stand, which the root that takes them counts with its own.
        DataArena* arena = nullptr;
        /// Whether each item was read without anything to tell of.
        bool clean = false;
        /// The index that the first item's tag gives, each tag after it giving the next; -1 when its tag gives none.
        std::ptrdiff_t first = -1;
    };
    /// Where the items of the root's first list of objects are read on by others: a long list is read faster in
    /// pieces side by side. `Parse` offers the items once its reading reaches `At()` between two of them.
    class Handover {
    public:
        /// The '<' of the head of the first item read elsewhere.
        virtual std::ptrdiff_t At() const = 0;
        /// Adds the runs of items read elsewhere that follow on from there, in order, each by `add`, and gives the '>'
        /// at the end of the last, from which the reading goes on; or -1, when none follows on and the reading goes on
        /// as ever. `depths` is how many levels of objects the reading has met so far, and `items` how many items of
        /// the list it has read, which the first run's tags must go on from.
        virtual std::ptrdiff_t Join(std::size_t depths, std::size_t items, FunctionRef<void(const ItemsRead&)> add) = 0;

    protected:
        ~Handover() = default;
    };
    /// For the next `Parse`.
    void HandOver(Handover* to) { handover = to; }

    /// Reads the items whose heads begin from `from` on, as if the list had reached it, up to the first that begins
    /// at or after `to`, or where something other than an item's head follows. What the reading makes only for
    /// itself is made in `scratch`. Logs nothing.
    ItemsRead ParseItems(std::ptrdiff_t from, std::ptrdiff_t to, Heap::Apart& scratch);

private:
    class Scanner;

    std::string_view text;
    Ref<AssetLookUp> lookUp;
    bool complete = false;
    bool quiet = false;
    Handover* handover = nullptr;
    std::optional<XMLFault> damage;
    std::vector<XMLFault> mismatches;
};

}  // namespace QarnFramework
