#include "framework/core/data/xml_parser.h"

#include <bit>

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/out_of_step.h"
#include "framework/core/data/stored_enums.h"
#include "framework/core/data/xml_name.h"
#include "framework/core/data/xml_refusals.h"

namespace QarnFramework {
namespace {

/// Thrown to end the object being read; the message is what the log shows. A failure that knows its place in the
/// text gives it; any other is placed at the tag being read.
struct ParseFailure : Error {
    using Error::Error;
    ParseFailure(const std::string& message, std::ptrdiff_t at) : Error(message), at(at) {}
    std::ptrdiff_t at = -1;
};

/// A value that holds an entity is refused as such: the format reads none.
void RefuseEntity(std::string_view text) {
    if (text.find('&') != std::string_view::npos) {
        throw ParseFailure(XMLRefusal::Entity(text));
    }
}

/// Apart from the parsers that call them, whose usual forms then need no setup of a message.
[[noreturn]] void ThrowNotAWholeNumber(std::string_view text) {
    RefuseEntity(text);
    throw ParseFailure(XMLRefusal::NoWholeNumber(text));
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    RefuseEntity(text);
    throw ParseFailure(XMLRefusal::NoNumber(text));
}

/// Plain decimal digits, as the writer puts them, without the general parser's work.
std::optional<int> PlainInt(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

/// Any other form, such as a sign or more digits, which few stored ints take.
int GenerallyParsedInt(std::string_view text) {
    if (auto value = ParseInt(text)) {
        return *value;
    }
    ThrowNotAWholeNumber(text);
}

int ParsedInt(std::string_view text) {
    if (auto value = PlainInt(text)) {
        return *value;
    }
    return GenerallyParsedInt(text);
}

/// A float as the writer puts most of them, read in one walk over its characters: a whole number of up to nine digits,
/// which converts exactly (but for a negative zero, which the general parser keeps), or digits, a point and digits with
/// at most seven digits in all, whose digits as a whole number and power of ten are then both exact floats, and whose
/// one rounded quotient is the value that the general parser reads.
std::optional<float> PlainFloat(std::string_view text) {
    static constexpr float kTens[] = {1, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F};
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    at += negative ? 1 : 0;
    const char* const first = at;
    if (end - first > 9) {
        return std::nullopt;
    }
    std::int32_t whole = 0;
    for (; at != end && *at >= '0' && *at <= '9'; ++at) {
        whole = whole * 10 + (*at - '0');
    }
    if (at == end) {
        if (at == first || (whole == 0 && negative)) {
            return std::nullopt;
        }
        return static_cast<float>(negative ? -whole : whole);
    }
    const char* const point = at;
    if (point == first || *point != '.' || point + 1 == end || end - first > 8) {
        return std::nullopt;
    }
    for (++at; at != end; ++at) {
        if (*at < '0' || *at > '9') {
            return std::nullopt;
        }
        whole = whole * 10 + (*at - '0');
    }
    const float value = static_cast<float>(whole) / kTens[end - point - 1];
    return negative ? -value : value;
}

/// Any other form, which few stored floats take.
float GenerallyParsedFloat(std::string_view text) {
    if (auto value = ParseFloat(text)) {
        return *value;
    }
    ThrowNotANumber(text);
}

float ParsedFloat(std::string_view text) {
    if (auto plain = PlainFloat(text)) {
        return *plain;
    }
    return GenerallyParsedFloat(text);
}

bool ParsedBool(std::string_view text) {
    // The writer's own spellings first.
    if (text == "True") {
        return true;
    }
    if (text == "False") {
        return false;
    }
    if (auto value = ParseBool(text)) {
        return *value;
    }
    RefuseEntity(text);
    throw ParseFailure(XMLRefusal::NoFlag(text));
}

/// One bit for each of sixteen bytes, the first byte's lowest, set where the byte is: each is all set or all clear.
/// The scanner compares sixteen characters at a time and takes the comparisons' bits in one SSE2 instruction: with the
/// portable loops below in both places, the release build's `ReadDataFile/20000` took 28.2 to 28.7 ms rather than
/// 16.0 (medians of 5, two interleaved runs, load 42 to 53) and 352 million instructions a read rather than 191:
/// `valgrind --tool=callgrind --toggle-collect='QarnFramework::XMLParser::Parse()' build/release/qarn-bench
/// --benchmark_filter='^ReadDataFile/20000$' --benchmark_min_time=0.0001`, which reads twice, and the times from
/// `--benchmark_repetitions=5` on the same filter.
inline unsigned BitsSet(char __attribute__((vector_size(16))) bytes) {
#if defined(__SSE2__)
    return static_cast<unsigned>(__builtin_ia32_pmovmskb128(bytes));
#else
    unsigned bits = 0;
    for (int i = 0; i < 16; ++i) {
        bits |= (bytes[i] != 0 ? 1U : 0U) << i;
    }
    return bits;
#endif
}

/// The place of the first of sixteen bytes that is set, where each is all set or all clear, or -1.
inline std::ptrdiff_t FirstSet(char __attribute__((vector_size(16))) bytes) {
#if defined(__SSE2__)
    const unsigned mask = BitsSet(bytes);
    return mask == 0 ? -1 : std::countr_zero(mask);
#else
    std::uint64_t halves[2];
    std::memcpy(halves, &bytes, sizeof halves);
    if (halves[0] != 0) {
        return std::countr_zero(halves[0]) / 8;
    }
    if (halves[1] != 0) {
        return 8 + std::countr_zero(halves[1]) / 8;
    }
    return -1;
#endif
}

/// Spaces, tabs, line breaks and the other control characters: whatever a hand parts names and values with.
inline bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

/// Each of sixteen bytes all set where it is a space, as `IsSpace` tells it.
inline char __attribute__((vector_size(16))) SpacesIn(char __attribute__((vector_size(16))) bytes) {
    using Unsigned16 = unsigned char __attribute__((vector_size(16)));
    return (char __attribute__((vector_size(16))))((Unsigned16)bytes <= ' ');
}

}  // namespace

/// One forward pass over the text. Tags are found by '<' and '>' and split at spaces, tabs and line breaks; a value
/// ends at its closing quote, a list's element at the space or the tag's end after it. The writer's layout is read
/// the quick way, anything else the general way, and whatever the format does not read is refused at its place.
class XMLParser::Scanner {
public:
    using Index = std::ptrdiff_t;
    using Bytes16 = char __attribute__((vector_size(16)));
    static constexpr Index kNone = -1;

    Scanner(std::string_view text, AssetLookUp* lookUp, bool quiet) : text(text), lookUp(lookUp), quiet(quiet) {
        arena->Retain();
    }
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;
    ~Scanner() { arena->Release(); }

    bool complete = true;
    std::optional<XMLFault> damage;
    std::vector<XMLFault> mismatches;
    /// Made at the first closing tag of another name than its element's.
    std::optional<ClosingTagsTooMany> tooMany;
    /// Who reads on the items of the root's first list, until the reading has passed the place it reads them from.
    Handover* handover = nullptr;
    /// Where the drafts are made when the reading makes them only for itself.
    Heap::Apart* scratch = nullptr;

    /// After the root object, read whole, only spaces may follow its closing tag. A comment or a declaration there is
    /// told as such.
    void RefuseWhatFollows() {
        if (!complete || damage || stopped || end < 0 || end >= Length()) {
            return;
        }
        const Index at = FindNonSpace(end + 1);
        if (at != kNone) {
            tagStart = at;
            const std::string_view rest = From(at);
            Fail(ParseFailure(rest.starts_with("<!") || rest.starts_with("<?")
                                  ? XMLRefusal::Markup(rest)
                                  : XMLRefusal::AfterTheObject(Shown(rootName), rest),
                              at));
        }
    }

    /// The drafts of the first few depths, before the root is made. A draft made when the reading first reaches its
    /// depth would stand in the heap's table of live objects between the tree's first objects, so that a tree that
    /// goes together would not be the last entries there, and each of its objects would have to be taken out of the
    /// table by itself.
    void MakeFirstDrafts() { AddDraftsTo(kFirstDrafts - 1); }

    /// Where an object's head is: the next tag, or the tag just found, whose name told that it opens an object.
    enum class Head { Next, Current };

    /// An object at `depth`, which must be within the limit: see `WithinLimit`.
    Ref<DataObject> DoParse(int depth, Head where = Head::Next) {
        // Made before its members, so that a tree's objects stand in the order that they are read in.
        auto data = DataObject::MakeIn(*arena);
        DataObject& draft = DraftAt(depth);
        ReadObject(draft, depth, where);
        Finish(draft, *data);
        return data;
    }

    /// The items from the head at `from` on, read as the root's first list reads them, up to the first whose head is
    /// at or after `to` or where anything but an item's head follows.
    ItemsRead ReadItems(Index from, Index to) {
        ItemsRead read;
        Index next = from;
        try {
            // The place before a head, which is no '<', as after an item's end.
            end = from - 1;
            while (next != kNone && next < to && next + 1 < Length() && text[static_cast<std::size_t>(next)] == '<' &&
                   text[static_cast<std::size_t>(next + 1)] != '/') {
                if (!NextTag() || tagStart != next) {
                    complete = false;
                    break;
                }
                const std::ptrdiff_t index = IndexNamed(name);
                if (read.items.empty()) {
                    read.first = index;
                } else if (index != read.first + static_cast<std::ptrdiff_t>(read.items.size())) {
                    // Left to the reading in turn, which tells of it.
                    complete = false;
                    break;
                }
                read.items.push_back(ParseAsHead(0));
                if (!complete || damage || !mismatches.empty()) {
                    break;
                }
                next = end + 1 < Length() ? FindNonSpace(end + 1) : kNone;
            }
        } catch (const std::exception&) {
            complete = false;
        }
        read.end = end;
        read.next = next;
        read.depths = drafts.size();
        read.arena = arena;
        read.clean = complete && !stopped && !damage && mismatches.empty() && !read.items.empty();
        const Heap::Apart::Scope scope(*scratch);
        drafts.clear();
        return read;
    }

private:
    /// An object is read into the draft of its depth, whose memory has grown to what objects there need, and then
    /// copied into one that has just the memory it needs: growing each object's storage cost more than reading it.
    DataObject& DraftAt(int depth) {
        const auto at = static_cast<std::size_t>(depth);
        if (at >= drafts.size()) {
            AddDraftsTo(at);
        }
        return *drafts[at];
    }

    /// As deep as most texts go: a list of records, their sub objects and theirs.
    static constexpr std::size_t kFirstDrafts = 4;

    /// Once for each depth that the text reaches.
    void AddDraftsTo(std::size_t depth) {
        while (drafts.size() <= depth) {
            if (scratch) {
                const Heap::Apart::Scope scope(*scratch);
                drafts.push_back(Make<DataObject>());
            } else {
                drafts.push_back(Make<DataObject>());
            }
        }
    }

    /// Once for every object read.
    void Finish(DataObject& draft, DataObject& data) {
        data.table.CopyFrom(draft.table, *arena);
        // The object's children are handed over into a list of just their number, and the draft keeps its room for the
        // next object at this depth: growing each object's list one child at a time cost an allocation for every few.
        // Every child in a draft is one that `DoParse` made here, but for items read elsewhere, whose arena joins this
        // one as a part before they come and so ends its list: while the list stands, no child needs a look.
        if (!draft.children.IsEmpty()) {
            if (arena->Listed()) {
                data.children.TakeMadeHereFrom(draft.children);
            } else {
                data.children.TakeFrom(draft.children);
            }
        }
        if (!draft.assets.IsEmpty()) {
            data.assets = std::move(draft.assets);
        }
        draft.table.Clear();
    }

    void ReadObject(DataObject& data, int depth, Head where) {
        try {
            if (where == Head::Next && !ReadRootHead(depth)) {
                return;
            }
            const Index head = tagStart;
            const std::string_view opened = name;
            if (space != kNone) {
                ReadInts(data);
            }
            if (ClosesItself()) {
                return;
            }
            while (NextTag()) {
                if (!ReadMember(data, depth)) {
                    if (Closes(name, opened)) {
                        return;
                    }
                    if (LeavesOut(opened)) {
                        continue;
                    }
                    NoteMismatch(opened, head);
                    return;
                }
            }
            complete = false;
            NoteUnended(opened, head);
        } catch (const std::exception& failure) {
            Fail(failure);
        }
    }

    /// The first tag, which only spaces may stand before. False when there is none.
    bool ReadRootHead(int depth) {
        if (!NextTag()) {
            complete = complete && !stopped && depth == 0 && IsBlank(text);
            if (!complete) {
                NoteDamage(0, "the text holds no tag");
            }
            return false;
        }
        RefuseIfMarkup(name);
        rootName = name;
        return true;
    }

    /// A failure after the first is read out of step, and follows from that one: only the first is logged.
    void Fail(const std::exception& failure) {
        const auto* placed = dynamic_cast<const ParseFailure*>(&failure);
        if (placed && placed->at >= 0) {
            return Fail(failure.what(), placed->at);
        }
        // What else went wrong in a tag named as no tag is, or in one that ran on into the next, follows from that.
        if (name.starts_with('!') || name.starts_with('?')) {
            return Fail(XMLRefusal::Markup(From(tagStart)), tagStart);
        }
        if (tagStart >= 0 && end > tagStart && Between(tagStart + 1, end).find('<') != std::string_view::npos) {
            return Fail(XMLRefusal::TagRunsOn(Shown(name)), tagStart);
        }
        if (const auto* twice = dynamic_cast<const DuplicateKeyError*>(&failure)) {
            return Fail(XMLRefusal::KeyGivenAgain(twice->Key()), PlaceGivenAgain(twice->Key()));
        }
        Fail(failure.what(), tagStart);
    }

    /// Where the current tag gives the key again: at its last value in the tag, or at the tag where it names the key
    /// otherwise, as a text's closing tag does.
    Index PlaceGivenAgain(std::string_view key) const {
        if (tagStart < 0 || end <= tagStart) {
            return tagStart;
        }
        const std::string_view tag = Between(tagStart, end);
        for (std::size_t at = tag.rfind(key); at != std::string_view::npos && at > 0; at = tag.rfind(key, at - 1)) {
            const std::size_t after = at + key.size();
            if (IsSpace(tag[at - 1]) && after < tag.size() && (tag[after] == '=' || IsSpace(tag[after]))) {
                return tagStart + static_cast<Index>(at);
            }
        }
        return tagStart;
    }

    void Fail(const std::string& cause, Index at) {
        complete = false;
        if (!quiet && !damage) {
            LogError("Error while parsing XML data: " + cause);
        }
        NoteDamage(at, cause);
    }

    /// Only the first damage counts: what follows it is read out of step.
    void NoteDamage(Index offset, std::string cause, bool atEnd = false) {
        if (!damage) {
            damage = XMLFault{offset, std::move(cause), atEnd};
        }
    }

    /// The text ended inside the object opened at `head`: at a '<' without its '>', or after its last tag.
    void NoteUnended(std::string_view opened, Index head) {
        if (end == kNone && start != kNone) {
            NoteDamage(start, "a tag has no '>'");
        } else {
            NoteDamage(head, "<" + Shown(opened) + "> is not closed before the text ends", /*atEnd=*/true);
        }
    }

    /// A name that holds a '<' is a tag that lost its '>' and ran on into the next one.
    void NoteMismatch(std::string_view opened, Index head) {
        if (const auto cut = opened.find_first_of("<\t\r\n"); cut != std::string_view::npos) {
            mismatches.push_back({head, "the tag <" + std::string(opened.substr(0, cut)) + " has no '>'"});
        } else {
            mismatches.push_back({tagStart, "the closing tag <" + Shown(name) + "> ends <" + Shown(opened) + ">",
                                  /*atEnd=*/false, head,
                                  "the closing tag </" + Shown(opened) + "> ends <" +
                                      Shown(name.empty() ? name : name.substr(1)) + ">"});
        }
    }

    static std::string Shown(std::string_view name) {
        return std::string(name.substr(0, std::min(name.find_first_of("<\t\r\n"), std::size_t{80})));
    }

    /// Whether the `name.size()` characters at `at` are the name. Every object's closing tag is compared with its head,
    /// and every text's with its tag, as the table compares keys: most names are short.
    static bool SameName(const char* at, std::string_view name) {
        return Detail::SameBytes(at, name.data(), name.size());
    }

    /// Whether a name of one to eight characters stands at `at`, where the text holds eight characters from there and
    /// from the name's own place: in one step, whatever its length. Most names are so short.
    static bool SameShortName(const char* at, std::string_view name) {
        const std::uint64_t differ = Detail::LoadWord(at) ^ Detail::LoadWord(name.data());
        return (differ << (64 - 8 * name.size())) == 0;
    }

    /// A section of lists ends at any closing tag, as an object does, so that a misspelt one is not read as a list of
    /// that name; one of another name than the section's own is told as such. Sections of values end so already. False
    /// where the tag is one too many, and the section goes on.
    bool EndsSection(std::string_view section, Index head) {
        if (Closes(name, section)) {
            return true;
        }
        if (LeavesOut(section)) {
            return false;
        }
        NoteMismatch(section, head);
        return true;
    }

    /// Whether the current tag, a closing one of another name than that of the element `opened` that it stands in, is
    /// one too many (see `ClosingTagsTooMany`): it is then told, and the element read on past it.
    bool LeavesOut(std::string_view opened) {
        if (!tooMany) {
            tooMany.emplace(text, Engine::Limits().closingTagLookAhead);
        }
        if (!tooMany->IsOneTooMany(static_cast<std::size_t>(tagStart), opened)) {
            return false;
        }
        mismatches.push_back({tagStart, XMLRefusal::ClosingTagTooMany(Shown(name), Shown(opened)), /*atEnd=*/false,
                              /*opening=*/-1, /*swapped=*/{}, /*leftOut=*/true});
        return true;
    }

    /// Whether the tag named `tag` closes the one named `opened`.
    static bool Closes(std::string_view tag, std::string_view opened) {
        return tag.size() == opened.size() + 1 && tag[0] == '/' && SameName(tag.data() + 1, opened);
    }

    static bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

    /// The first of the characters `Wanted` from `from` to before `before`. What is searched for is a few characters
    /// away, where comparing sixteen of them at a time beats both a loop over the characters and `memchr` for each
    /// character wanted: in the runs and the count that `BitsSet` gives, `ReadDataFile/20000` took 17.4 to 17.8 ms and
    /// 222 million instructions a read with the loop, and 18.3 ms and 225 million with `memchr`. The sixteen may reach
    /// past `before`, within the text, so that a short stretch takes one step too.
    template <char... Wanted>
    Index FindAny(Index from, Index before) const {
        return FindAnyIn<Wanted...>(text.data(), from, before, BlocksBefore(before));
    }

    /// Where a block may start for a search up to `before`: before it, and so that it ends within the text.
    Index BlocksBefore(Index before) const { return std::min(before, Length() - 15); }

    /// `FindAny` in the characters at `chars`, the text's, with its bound for blocks given: a walk over one tag's
    /// values keeps both at hand across the calls that take each value.
    template <char... Wanted>
    static Index FindAnyIn(const char* chars, Index from, Index before, Index blocksBefore) {
        return FindIn<false, Wanted...>(chars, from, before, blocksBefore);
    }

    /// `FindAnyIn` for the characters `Wanted` and, with `Spaces`, for any space too.
    template <bool Spaces, char... Wanted>
    static Index FindIn(const char* chars, Index from, Index before, Index blocksBefore) {
        Index at = from;
        for (; at < blocksBefore; at += 16) {
            Bytes16 block;
            std::memcpy(&block, chars + at, sizeof block);
            Bytes16 hits = ((block == Wanted) | ...);
            if constexpr (Spaces) {
                hits |= SpacesIn(block);
            }
            const Index hit = FirstHit(hits);
            if (hit == kNone) {
                continue;
            }
            return at + hit < before ? at + hit : kNone;
        }
        for (; at < before; ++at) {
            const char c = chars[at];
            if (((c == Wanted) || ...) || (Spaces && IsSpace(c))) {
                return at;
            }
        }
        return kNone;
    }

    /// The first of `Wanted` or a space from `from` on.
    template <char... Wanted>
    Index FindSpaceOr(Index from, Index before) const {
        return FindIn<true, Wanted...>(text.data(), from, before, BlocksBefore(before));
    }

    /// The first character from `from` on that is no space, or none.
    Index FindNonSpace(Index from) const {
        Index at = from;
        for (const Index blocksBefore = BlocksBefore(Length()); at < blocksBefore; at += 16) {
            const unsigned spaces = BitsSet(SpacesIn(Block(at)));
            if (spaces != 0xFFFFU) {
                return at + std::countr_one(spaces);
            }
        }
        for (; at < Length(); ++at) {
            if (!IsSpace(text[static_cast<std::size_t>(at)])) {
                return at;
            }
        }
        return kNone;
    }

    /// The text from `at` on, for a message; nothing for a place outside the text.
    std::string_view From(Index at) const {
        return at < 0 || at > Length() ? std::string_view() : text.substr(static_cast<std::size_t>(at));
    }

    /// Where the values of the current tag end: at its '>', or at the '/' right before it.
    Index ValuesEnd() const { return text[static_cast<std::size_t>(end - 1)] == '/' ? end - 1 : end; }

    /// Whether the current tag closes itself, as `<name />` does.
    bool ClosesItself() const { return text[static_cast<std::size_t>(end - 1)] == '/'; }

    /// The sixteen characters from `at`, which the text must hold.
    Bytes16 Block(Index at) const {
        Bytes16 block;
        std::memcpy(&block, text.data() + at, sizeof block);
        return block;
    }

    /// The place of the first of sixteen comparisons that held, or none.
    static Index FirstHit(Bytes16 hits) { return FirstSet(hits); }

    /// The first end mark of a text at or after `from`, as a search of the text for it would give it. The places where
    /// the mark starts are found sixteen at a time from the three characters at each. Most texts are shorter than
    /// thirty-two characters, which one step looks at: so the search takes the same way for most texts, however long.
    Index FindCDataClose(Index from) const {
        static_assert(XMLName::CDATA_CLOSE == "]]>");
        Index at = from;
        if (at + 34 <= Length()) {
            const unsigned marks = BitsSet(MarksAt(at)) | (BitsSet(MarksAt(at + 16)) << 16);
            if (marks != 0) {
                return at + std::countr_zero(marks);
            }
            at += 32;
        }
        for (; at + 18 <= Length(); at += 16) {
            const Index hit = FirstHit(MarksAt(at));
            if (hit != kNone) {
                return at + hit;
            }
        }
        for (; at + 3 <= Length(); ++at) {
            const char* mark = text.data() + at;
            if (mark[0] == ']' && mark[1] == ']' && mark[2] == '>') {
                return at;
            }
        }
        return kNone;
    }

    /// Where the end mark starts among the sixteen places from `at`, whose eighteen characters the text must hold.
    Bytes16 MarksAt(Index at) const { return (Block(at) == ']') & (Block(at + 1) == ']') & (Block(at + 2) == '>'); }

    template <char Wanted>
    Index Find(Index from, Index before) const {
        return FindAny<Wanted>(from, before);
    }

    template <char Wanted>
    Index Find(Index from) const {
        return FindAny<Wanted>(from, Length());
    }

    Index Length() const { return static_cast<Index>(text.size()); }

    std::string_view Cut(Index from, Index to) const {
        if (from < 0 || to < from || to > Length()) {
            FailOutside();
        }
        return {text.data() + from, static_cast<std::size_t>(to - from)};
    }

    /// Apart from `Cut`, which reads every name and value and should stay small.
    [[noreturn]] static void FailOutside() {
        throw ParseFailure("Index and length must refer to a location within the string");
    }

    /// Finds the next tag: `start` at its '<', `end` at its '>'.
    bool NextNode() {
        const Index open = NextOpening();
        if (open == kNone) {
            return false;
        }
        start = tagStart = open;
        end = Find<'>'>(open + 1);
        return end != kNone;
    }

    /// Finds the next tag and reads its name in the same walk: `name` and `space` as `ReadTag` leaves them. The name
    /// ends at the first space, tab, line break or '>', and only a tag with a space needs a search for its '>' after
    /// that. Mostly the next '<' and the end of its name lie within the sixteen characters after the last tag, which
    /// one look finds.
    bool NextTag() {
        if (static_cast<std::size_t>(end) >= quickBefore || text[static_cast<std::size_t>(end)] != '>') {
            return NextTagSearched();
        }
        const Index from = end + 1;
        const Bytes16 block = Block(from);
        const Bytes16 closes = block == '>';
        const unsigned marks = BitsSet((block == '<') | closes);
        if (marks == 0) {
            return NextTagSearched();
        }
        const unsigned stops = BitsSet(SpacesIn(block) | closes);
        // The first mark must be a '<' after nothing but spaces, so that the spaces before it are the first stops and
        // it is none: a '>' before it is stray, and a text between tags is refused, which the search tells of.
        const int first = std::countr_zero(marks);
        if (std::countr_one(stops) != first) {
            return NextTagSearched();
        }
        const Index open = from + first;
        // The name ends at the first stop after the run of spaces that the '<' ends: adding one to the stops clears
        // that run, so the end is found without the '<''s place. Each tag's place waits for the last one's end, and
        // what lies on that wait sets the reading's time: against a shift by the '<''s place, `ReadDataFile/20000`
        // took 9.70 ms rather than 10.15 (the medians of 16 alternated runs of `qarn-bench
        // --benchmark_filter='^ReadDataFile/20000$' --benchmark_repetitions=5`, load 8 to 37), with as many
        // instructions.
        const unsigned after = stops & (stops + 1);
        if (after != 0) {
            return ReadNamedTag(open, from + std::countr_zero(after));
        }
        // Deep in a tree the indent leaves little of the sixteen to the name; the next sixteen mostly hold its end, and
        // the text holds them, as `quickBefore` leaves room for both. A name that ends further on is searched for from
        // the start: so this calls nothing that returns here, and saves no register.
        const Index next = from + 16;
        const Bytes16 rest = Block(next);
        const unsigned restStops = BitsSet(SpacesIn(rest) | (rest == '>'));
        if (restStops == 0) {
            return NextTagSearched();
        }
        return ReadNamedTag(open, next + std::countr_zero(restStops));
    }

    /// `NextTag` by a search from the last tag's end, wherever the next tag is.
    bool NextTagSearched() {
        const Index open = NextOpening();
        if (open == kNone) {
            return false;
        }
        return ReadTag(open, FindSpaceOr<'>'>(open + 1, Length()));
    }

    /// The tag whose '<' is at `open` and whose name ends at `stop`, the first space or '>' after it, or none.
    bool ReadTag(Index open, Index stop) {
        if (stop == kNone) {
            tagStart = start = open;
            end = kNone;
            return false;
        }
        return ReadNamedTag(open, stop);
    }

    /// `ReadTag` for a name that ends within the text, as one that `NextTag`'s look found does.
    bool ReadNamedTag(Index open, Index stop) {
        tagStart = open;
        if (text[static_cast<std::size_t>(stop)] == '>') {
            end = stop;
            space = kNone;
        } else {
            end = CloseAfter(stop);
            if (end == kNone) {
                start = open;
                return false;
            }
            space = stop;
        }
        start = open + 1;
        name = {text.data() + start, static_cast<std::size_t>(stop - start)};
        return true;
    }

    /// A name of a comment, a declaration or a DOCTYPE is refused wherever it is read as a key or a head; the tag's
    /// own name then stands in `name`.
    void RefuseIfMarkup(std::string_view key) const {
        if (key.starts_with('!') || key.starts_with('?')) {
            RefuseMarkup();
        }
    }

    [[noreturn]] void RefuseMarkup() const { throw ParseFailure(XMLRefusal::Markup(From(tagStart)), tagStart); }

    /// The name of a tag without attributes that closes itself, `<name/>`, less its '/'.
    std::string_view KeyOf(std::string_view tagName) const {
        return tagName.substr(0, tagName.size() - (space == kNone && ClosesItself() ? 1 : 0));
    }

    /// The first '>' after `spaceAt`, a tag's first space. A tag's attributes mostly lie within the forty-eight
    /// characters after it, which one step looks at: so the search takes the same way for most tags, however long.
    Index CloseAfter(Index spaceAt) const {
        const Index from = spaceAt + 1;
        if (from > Length() - 48) {
            return Find<'>'>(from);
        }
        const std::uint64_t closes = BitsSet(Block(from) == '>') |
                                     (std::uint64_t{BitsSet(Block(from + 16) == '>')} << 16) |
                                     (std::uint64_t{BitsSet(Block(from + 32) == '>')} << 32);
        return closes != 0 ? from + std::countr_zero(closes) : Find<'>'>(from + 48);
    }

    /// The '<' of the next tag, which is where `end` stands after a text's end mark that a closing tag follows. None
    /// when the text has no further tag. Characters other than spaces before it are refused, a stray '>' too; so is
    /// any at the text's start, where `end` stands first.
    Index NextOpening() {
        if (stopped || end < 0 || end >= Length()) {
            return kNone;
        }
        const Index at = FindNonSpace(text[static_cast<std::size_t>(end)] == '>' ? end + 1 : end);
        if (at != kNone && text[static_cast<std::size_t>(at)] == '<') {
            return at;
        }
        NoOpening(at);
        return kNone;
    }

    /// Leaves `end` and `start` at none when only spaces are left. Any other character there is refused: a '>' that
    /// ends no tag, or a text between tags.
    void NoOpening(Index at) {
        if (at != kNone) {
            start = tagStart = at;
            throw ParseFailure(text[static_cast<std::size_t>(at)] == '>'
                                   ? XMLRefusal::StrayClose(From(at))
                                   : XMLRefusal::TextBetweenTags(From(at), at == 0),
                               at);
        }
        end = kNone;
        start = tagStart = kNone;
    }

    /// Gives `take` each value of the current tag from `from` on: what stands between spaces up to the tag's end or
    /// its closing '/', however many spaces, tabs and line breaks part them. Every space of the tag is found in one
    /// walk over it, and each value lies between two places that the walk has passed, within the tag.
    template <class Take>
    void EachValue(Index from, Take take) const {
        const Index valuesEnd = ValuesEnd();
        const auto upTo = [&](Index found) {
            if (found > from) {
                take(Between(from, found));
            }
            from = found + 1;
        };
        Index at = from;
        for (const Index blocksBefore = BlocksBefore(valuesEnd); at < blocksBefore; at += 16) {
            for (unsigned spaces = BitsSet(SpacesIn(Block(at))); spaces != 0; spaces &= spaces - 1) {
                const Index found = at + std::countr_zero(spaces);
                if (found >= valuesEnd) {
                    upTo(valuesEnd);
                    return;
                }
                upTo(found);
            }
        }
        for (; at < valuesEnd; ++at) {
            if (IsSpace(text[static_cast<std::size_t>(at)])) {
                upTo(at);
            }
        }
        upTo(valuesEnd);
    }

    /// The characters from `from` to before `to`, which the caller knows to stand in that order within the text.
    std::string_view Between(Index from, Index to) const {
        return {text.data() + from, static_cast<std::size_t>(to - from)};
    }

    /// `key="value"` pairs from `from` up to the end of the tag, parted by any spaces, tabs and line breaks, with
    /// spaces around the '=' too. Anything else is refused at its place.
    template <class Store>
    void ReadAttributes(Index from, Store store) {
        const Index valuesEnd = ValuesEnd();
        for (start = SkipSpaces(from, valuesEnd); start < valuesEnd; start = SkipSpaces(space, valuesEnd)) {
            const Index keyEnd = KeyEnd(start, valuesEnd);
            const std::string_view key = Between(start, keyEnd);
            pos = SkipSpaces(keyEnd, valuesEnd);
            if (pos == valuesEnd || text[static_cast<std::size_t>(pos)] != '=') {
                throw ParseFailure(XMLRefusal::AttributeWithoutValue(key), start);
            }
            pos2 = SkipSpaces(pos + 1, valuesEnd);
            const Index close = ClosingQuote(key, valuesEnd);
            // The value lies between the quotes, within the tag.
            const std::string_view value = Between(pos2 + 1, close);
            space = close + 1;
            if (space < valuesEnd && !IsSpace(text[static_cast<std::size_t>(space)])) {
                throw ParseFailure(XMLRefusal::NothingAfterValue(key, From(space)), space);
            }
            try {
                store(key, value);
            } catch (const ParseFailure& failure) {
                throw ParseFailure(failure.what(), failure.at >= 0 ? failure.at : start);
            }
        }
        space = kNone;
    }

    Index SkipSpaces(Index from, Index before) const {
        while (from < before && IsSpace(text[static_cast<std::size_t>(from)])) {
            ++from;
        }
        return from;
    }

    /// The end of the key that starts at `from`, which must have one.
    Index KeyEnd(Index from, Index before) const {
        const Index keyEnd = FindSpaceOr<'=', '"', '\'', '<'>(from, before);
        const Index found = keyEnd == kNone ? before : keyEnd;
        if (found == from) {
            RefuseKeyless(from);
        }
        return found;
    }

    [[noreturn]] void RefuseKeyless(Index at) const {
        const char c = text[static_cast<std::size_t>(at)];
        if (c == '<') {
            throw ParseFailure(XMLRefusal::TagRunsOn(Shown(name)), tagStart);
        }
        throw ParseFailure(XMLRefusal::AttributeWithoutName(), at);
    }

    /// The closing quote of the value whose opening quote `pos2` should be at.
    Index ClosingQuote(std::string_view key, Index valuesEnd) const {
        const char opening = pos2 < valuesEnd ? text[static_cast<std::size_t>(pos2)] : '\0';
        if (opening == '\'') {
            throw ParseFailure(XMLRefusal::SingleQuotes(key), pos2);
        }
        if (opening != '"') {
            throw ParseFailure(XMLRefusal::NoOpeningQuote(key), pos2);
        }
        const Index close = Find<'"'>(pos2 + 1, valuesEnd);
        // A value that runs on over an '=' took the next attribute's opening quote for its closing one.
        if (close == kNone || Between(pos2 + 1, close).find('=') != std::string_view::npos) {
            throw ParseFailure(XMLRefusal::NoClosingQuote(key), pos2);
        }
        return close;
    }

    /// The ints of an object's head. Most are written as the writer writes them, which is read in the walk that finds
    /// the space after them; any other form is read as `ReadAttributes` reads it. A value refused in the head of a tag
    /// that is a section in other letters says so.
    void ReadInts(DataObject& data) {
        const std::string_view tag = name;
        ReadWritten(data, &PlainIntAfter, [&](std::string_view key, std::string_view value) {
            AddValue(data, key, ReadOrRefuse(&ParsedInt, key, value, tag));
        });
    }

    /// The attributes of a head that hold one kind of value: each is read by `written`, which knows the value's usual
    /// written form from the text, the tag's '>' and the '=' before the value, and gives the place of the space after
    /// it, until one is not in that form; from that attribute on, the rest of the head is read the general way, each
    /// value given to `store` with its key.
    /// The places are kept in locals: as members they would be stored and loaded again around each value that the
    /// table takes.
    template <class Written, class Store>
    void ReadWritten(DataObject& data, Written written, Store store) {
        const Index tagEnd = end;
        const char* const chars = text.data();
        const Index blocksBefore = BlocksBefore(tagEnd);
        // Nothing is left from here on, or only the '/' of "/>", which no search needs to look at.
        const Index valuesEnd = ValuesEnd();
        Index from = space + 1;
        while (from < valuesEnd) {
            const Index equals = FindIn<true, '='>(chars, from, tagEnd, blocksBefore);
            if (equals == kNone || equals == from || chars[equals] != '=') {
                break;
            }
            Index after = kNone;
            const auto quick = written(chars, tagEnd, equals, after);
            if (!quick) {
                break;
            }
            // The key lies between the last space and the '=' found after it, within the tag.
            AddValue(data, std::string_view(chars + from, static_cast<std::size_t>(equals - from)), *quick);
            from = after + 1;
        }
        if (from >= valuesEnd) {
            return;
        }
        // The rest of the tag, from the attribute that `from` stands at, the general way.
        ReadAttributes(from, store);
    }

    /// A number or a flag of the draft `data`, kept and added here as `DataObject::Set` would keep it in an object that
    /// shares no kind, as no draft does: through it, each value paid for a call of its own.
    static void AddValue(DataObject& data, std::string_view key, int value) {
        data.table.Add(DataKind::Int, key, {std::bit_cast<std::uint32_t>(value), 0});
    }
    static void AddValue(DataObject& data, std::string_view key, float value) {
        data.table.Add(DataKind::Float, key, {std::bit_cast<std::uint32_t>(value), 0});
    }
    static void AddValue(DataObject& data, std::string_view key, bool value) {
        data.table.Add(DataKind::Bool, key, {value, 0});
    }

    /// A value that its parser refuses is told with its key, and a number written as a name with the numbers that it
    /// may stand for; in the head of `tag`, with what that tag is read as.
    template <class Parse>
    static std::invoke_result_t<Parse, std::string_view> ReadOrRefuse(Parse parse, std::string_view key,
                                                                      std::string_view value,
                                                                      std::string_view tag = {}) {
        try {
            return parse(value);
        } catch (const ParseFailure& failure) {
            ThrowRefused(key, value, failure, std::is_same_v<std::invoke_result_t<Parse, std::string_view>, int>, tag);
        }
    }

    [[noreturn]] static void ThrowRefused(std::string_view key, std::string_view value, const ParseFailure& failure,
                                          bool isInt, std::string_view tag) {
        const std::string named = isInt ? StoredEnumMistake(key, value) : "";
        std::string section = XMLRefusal::ReadAsAnObject(tag);
        if (isInt && named.empty() && section.empty()) {
            section = StoredKindMistake(key, value);
        }
        throw ParseFailure(std::string(key) + "=\"" + std::string(value) +
                           "\": " + (named.empty() ? failure.what() : named) + section);
    }

    /// The value after the '=' at `equals`, before the tag's '>' at `tagEnd`, when it is up to nine digits in quotes,
    /// a minus sign before them or not, followed by a space within the tag: what `ParsedInt` would read from it, with
    /// `after` at that space. The '>' is neither a quote, a digit, a sign nor a space, so every character looked at is
    /// within the tag or that '>', which ends the walk at the latest.
    static std::optional<int> PlainIntAfter(const char* chars, Index /*tagEnd*/, Index equals, Index& after) {
        if (chars[equals + 1] != '"') {
            return std::nullopt;
        }
        Index at = equals + 2;
        const std::optional<int> value = PlainIntAt<true>(chars, at);
        after = at + 1;
        return value;
    }

    /// Whether a value ends at `at`, where the walk over it stopped, as the writer ends it: at its closing quote with a
    /// space after it when `Quoted`, as an attribute's; at a space otherwise, as a list's element.
    template <bool Quoted>
    static bool EndsWritten(const char* chars, Index at) {
        if constexpr (Quoted) {
            return chars[at] == '"' && chars[at + 1] == ' ';
        } else {
            return IsSpace(chars[at]);
        }
    }

    /// Up to nine digits from `at` on, a minus sign before them or not, as `PlainInt` reads them, with `at` left at the
    /// first character after them, where the value must end as `EndsWritten` tells. The walk stops at the first
    /// character that is no digit, or after the ninth.
    template <bool Quoted>
    static std::optional<int> PlainIntAt(const char* chars, Index& at) {
        const bool negative = chars[at] == '-';
        at += negative ? 1 : 0;
        const Index digits = at;
        int value = 0;
        for (; at - digits < 9; ++at) {
            const char c = chars[at];
            if (c < '0' || c > '9') {
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (at == digits || !EndsWritten<Quoted>(chars, at)) {
            return std::nullopt;
        }
        return negative ? -value : value;
    }

    /// The bools of a section. Most are written as the writer writes them, which is known from its letters without a
    /// search for the space after it; any other form is read as `ReadAttributes` reads it.
    void ReadBools(DataObject& data) {
        ReadWritten(data, &WrittenBoolAfter, [&](std::string_view key, std::string_view value) {
            AddValue(data, key, ReadOrRefuse(&ParsedBool, key, value));
        });
    }

    /// The floats of a section. Most are written as `PlainFloat` reads them, which is read in the walk that finds the
    /// space after them; any other form is read as `ReadAttributes` reads it.
    void ReadFloats(DataObject& data) {
        ReadWritten(data, &PlainFloatAfter, [&](std::string_view key, std::string_view value) {
            AddValue(data, key, ReadOrRefuse(&ParsedFloat, key, value));
        });
    }

    /// The value after the '=' at `equals`, before the tag's '>' at `tagEnd`, when it is written as `PlainFloat` reads
    /// it, in quotes and followed by a space within the tag: what `ParsedFloat` would read from it, with `after` at
    /// that space. As for ints, the '>' is none of the characters looked for.
    static std::optional<float> PlainFloatAfter(const char* chars, Index /*tagEnd*/, Index equals, Index& after) {
        if (chars[equals + 1] != '"') {
            return std::nullopt;
        }
        Index at = equals + 2;
        const std::optional<float> value = PlainFloatAt<true>(chars, at);
        after = at + 1;
        return value;
    }

    /// The float from `at` on when it is written as `PlainFloat` reads it, with `at` left at the first character after
    /// it, where the value must end as `EndsWritten` tells. It is read in the walk that finds its end, which takes a
    /// sign, up to nine digits and a point among them, and stops at the first other character. A value whose digits,
    /// signs or points go on after that is left to the general way, as any that `PlainFloat` refuses: it does not end
    /// where the walk stopped.
    template <bool Quoted>
    static std::optional<float> PlainFloatAt(const char* chars, Index& at) {
        static constexpr float kTens[] = {1, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F};
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        const bool negative = chars[at] == '-';
        at += negative ? 1 : 0;
        const Index first = at;
        std::int32_t whole = 0;
        for (; at - first < 9 && isDigit(chars[at]); ++at) {
            whole = whole * 10 + (chars[at] - '0');
        }
        const Index point = at;
        const bool fraction = at != first && at - first < 7 && chars[at] == '.';
        if (fraction) {
            for (++at; at - first < 8 && isDigit(chars[at]); ++at) {
                whole = whole * 10 + (chars[at] - '0');
            }
        }
        if (at == first || (fraction && at == point + 1) || !EndsWritten<Quoted>(chars, at)) {
            return std::nullopt;
        }
        if (!fraction) {
            if (whole == 0 && negative) {
                return std::nullopt;
            }
            return static_cast<float>(negative ? -whole : whole);
        }
        const float value = static_cast<float>(whole) / kTens[at - point - 1];
        return negative ? -value : value;
    }

    /// The value after the '=' at `equals` when it is True or False in quotes, followed by a space within the tag: what
    /// `ParsedBool` would read from it, with `after` at that space. Most flags are off, so False is looked for first.
    static std::optional<bool> WrittenBoolAfter(const char* chars, Index tagEnd, Index equals, Index& after) {
        const char* value = chars + equals;
        if (equals + 8 >= tagEnd || value[1] != '"') {
            return std::nullopt;
        }
        if (std::memcmp(value + 2, "False", 5) == 0 && value[7] == '"' && value[8] == ' ') {
            after = equals + 8;
            return false;
        }
        if (std::memcmp(value + 2, "True", 4) == 0 && value[6] == '"' && value[7] == ' ') {
            after = equals + 7;
            return true;
        }
        return std::nullopt;
    }

    /// Reads what the current tag opens. False when it closes the object.
    bool ReadMember(DataObject& data, int depth) {
        const std::string_view member = name;
        if (member.empty()) {
            throw ParseFailure("A tag has no name");
        }
        if (member[0] == '/') {
            // The object goes on after a section's closing tag, which its pair needs.
            return member.size() > 1 && member[1] == '_' && PairsWith(sectionEnd);
        }
        if (member[0] != '_') {
            if (member[0] == '!' || member[0] == '?') {
                RefuseMarkup();
            }
            SubObject(data, KeyOf(member), depth);
        } else if (member.size() < 2) {
            throw ParseFailure("Index was outside the bounds of the array");
        } else if (space != kNone) {
            AttributeSection(data, member, depth);
        } else {
            ElementSection(data, member, depth);
        }
        return true;
    }

    /// Whether the current tag, which has a space after its name, holds nothing but spaces up to its end, as
    /// `<_intarrays >` or `<_intarrays />` does: a section's tag so reads as the tag without them.
    bool NoAttributes() const {
        // Mostly an attribute's name follows the first space at once.
        const char next = text[static_cast<std::size_t>(space + 1)];
        if (!IsSpace(next) && next != '/' && next != '>') {
            return false;
        }
        const Index at = FindNonSpace(space);
        return at == end || (at == end - 1 && ClosesItself());
    }

    /// A section of values or of assets, or an object whose key begins as a section's. A section's tag whose name only
    /// has spaces after it is read as without them.
    void AttributeSection(DataObject& data, std::string_view member, int depth) {
        sectionEnd = end;
        switch (member[1]) {
            case 'b':
                if (member.size() != XMLName::BOOL.size() && NoAttributes()) {
                    return ElementSection(data, member, depth);
                }
                return ReadBools(data);
            case 'f':
                if (member.size() == XMLName::FLOAT.size()) {
                    return ReadFloats(data);
                }
                if (NoAttributes()) {
                    return ElementSection(data, member, depth);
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
                if (NoAttributes()) {
                    return ElementSection(data, member, depth);
                }
                return SubObject(data, member, depth);
        }
    }

    /// A tag that holds all that it says, as a section of values or a list does, may be written as a pair with nothing
    /// between, as a hand may write an empty element: `<_float value="1"></_float>`, `<ids 1 2></ids>`. Whether the
    /// current tag, which closes, is the pair of the tag whose '>' is at `before`, with nothing but spaces between:
    /// no other tag of the format closes with its name there. Looked at only where a closing tag stands.
    bool PairsWith(Index before) const {
        if (before == kNone || text[static_cast<std::size_t>(before - 1)] == '/' ||
            FindNonSpace(before + 1) != tagStart) {
            return false;
        }
        const std::size_t open = text.rfind('<', static_cast<std::size_t>(before));
        const std::string_view opened = text.substr(open + 1, static_cast<std::size_t>(before) - open - 1);
        const std::string_view closed = name.substr(1);
        return opened.starts_with(closed) && (opened.size() == closed.size() || IsSpace(opened[closed.size()]));
    }

    void ElementSection(DataObject& data, std::string_view member, int depth) {
        // A section that closes itself, as `<_intarrays/>` or `<_texture2d/>`, holds nothing, as it would with a space
        // before its '/'.
        if (ClosesItself() && std::string_view("sfibetgwam").find(member[1]) != std::string_view::npos) {
            return;
        }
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
                return SubObject(data, KeyOf(member), depth);
        }
    }

    void Assets(DataObject& data, DataKind kind) {
        const std::string_view section = name;
        ReadAttributes(space + 1, [&](std::string_view key, std::string_view value) {
            if (lookUp) {
                const int index = ParsedInt(value);
                if (index < 0 || index >= lookUp->Count(kind)) {
                    NoteMissingAsset(section, key, index, kind);
                }
                data.SetAsset(kind, key, lookUp->Get(kind, index));
                // The draft keeps it for an object of the arena: a tree that holds an asset goes by its destructors.
                arena->Unlist();
            }
        });
    }

    /// The asset stays none, as the look-up gives it; the file's list of assets does not go as far as its text.
    void NoteMissingAsset(std::string_view section, std::string_view key, int index, DataKind kind) {
        mismatches.push_back({start, "<" + std::string(section) + " " + std::string(key) + "=\"" + ToString(index) +
                                         "\"> names no asset: the file's look-up holds " +
                                         ToString(lookUp->Count(kind)) + " of that kind"});
    }

    /// Reads the current tag as the head of an object of its own. Its name, its space and its end stand as they would
    /// if it were found again.
    Ref<DataObject> ParseAsHead(int depth) { return DoParse(depth + 1, Head::Current); }

    /// Whether an object that the current tag opens in one at `depth` stands within the limit. One beyond it is an
    /// error that stops the reading, and is left out: kept, even empty, it would be written where a reading of the
    /// written text refuses it.
    bool WithinLimit(int depth) {
        if (depth < mostDepth) {
            return true;
        }
        RefuseTooDeep();
        return false;
    }

    void RefuseTooDeep() {
        Fail(ParseFailure("Objects are nested more than " + ToString(mostDepth) + " deep"));
        stopped = true;
        quickBefore = 0;
    }

    void SubObject(DataObject& data, std::string_view member, int depth) {
        // Its head is no section, whose pair its closing tag would be: that tag ends the object.
        sectionEnd = kNone;
        if (WithinLimit(depth)) {
            data.Set(member, ParseAsHead(depth));
        }
    }

    /// The values go straight into the object's storage, as `DataObject` keeps them.
    template <class T>
    void NumberArrays(DataObject& data, T (*parse)(std::string_view)) {
        using Stored = std::conditional_t<std::same_as<T, bool>, std::uint8_t, T>;
        DataTable& table = data.table;
        // The values are kept a few at a time: one by one, keeping them cost more than reading them.
        std::array<Stored, 16> values;
        std::size_t held = 0;
        // Where the list starts in the storage, which the first values kept there give.
        std::optional<std::uint32_t> first;
        const auto keepHeld = [&] {
            const DataTable::Range kept =
                table.Keep({reinterpret_cast<const char*>(values.data()), held * sizeof(Stored)});
            first = first.value_or(kept.start);
            held = 0;
        };
        // Where the last element ended, whose pair its closing tag may be.
        Index elementEnd = kNone;
        const std::string_view section = name;
        while (NextTag()) {
            const std::string_view key = name;
            if (key.starts_with('/')) {
                if (PairsWith(elementEnd)) {
                    continue;
                }
                if (Closes(key, section) || !LeavesOut(section)) {
                    return;
                }
                continue;
            }
            first.reset();
            std::uint32_t count = 0;
            if (space != kNone) {
                const auto keep = [&](Stored value) {
                    values[held++] = value;
                    ++count;
                    if (held == values.size()) {
                        keepHeld();
                    }
                };
                const Index rest = PlainElements<T>(space + 1, keep);
                if (rest < ValuesEnd()) {
                    EachValue(rest, [&](std::string_view value) { keep(static_cast<Stored>(parse(value))); });
                }
            }
            if (count == 0) {
                RefuseIfMarkup(key);
            }
            keepHeld();
            table.Add(DataArrayKindOf<T>(), space == kNone ? KeyOf(key) : key, {*first, count});
            elementEnd = end;
        }
    }

    /// The elements of the current tag's list from `from` on, as long as each is written as the writer writes it, as
    /// `PlainIntAt` or `PlainFloatAt` read it, with a space after it: each read in the walk that finds its end and
    /// given to `keep`. Gives the place of the first element that is not written so, for the general way, or the end of
    /// the values. The tag's '/' or '>' where the values end is neither a digit, a sign, a point nor a space, so the
    /// walk stops there at the latest. Flags are all read the general way.
    template <class T, class Keep>
    Index PlainElements(Index from, Keep keep) const {
        const Index valuesEnd = ValuesEnd();
        if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
            const char* const chars = text.data();
            while (from < valuesEnd) {
                Index at = from;
                std::optional<T> value;
                if constexpr (std::same_as<T, int>) {
                    value = PlainIntAt<false>(chars, at);
                } else {
                    value = PlainFloatAt<false>(chars, at);
                }
                if (!value) {
                    return from;
                }
                keep(*value);
                from = at + 1;
            }
        }
        return from;
    }

    /// The text of the CDATA section that follows the current tag, and of any that follow it at once: a text that
    /// held the end mark was written in two. The view lasts until the next call.
    std::optional<std::string_view> ReadCData(std::string_view key) {
        RefuseIfMarkup(key);
        RefuseTextWithoutSection(KeyOf(key));
        const Index open = NextOpening();
        if (open == kNone) {
            return std::nullopt;
        }
        start = tagStart = open;
        // The search for the end mark finds the tag's '>' too; only a text without one needs to look for it.
        Index from = open + static_cast<Index>(XMLName::CDATA_OPEN.size());
        const Index close = FindCDataClose(from);
        if (close == kNone) {
            return UnendedCData(open);
        }
        end = close;
        std::string_view value = CDataEndingAt(from);
        if (Continues()) {
            joined = value;
            while (Continues()) {
                from = end + static_cast<Index>(XMLName::CDATA_OPEN.size());
                joined += CDataUpToItsEnd(from);
            }
            value = joined;
        }
        RefuseUnlessClosingAfterText(key);
        NextNode();
        return value;
    }

    /// What follows the tag of a text, after any spaces, must open its section, or begin to where the text is cut.
    void RefuseTextWithoutSection(std::string_view key) {
        constexpr auto kOpen = XMLName::CDATA_OPEN;
        const Index at = end + 1 < Length() ? FindNonSpace(end + 1) : kNone;
        if (at == kNone) {
            return;
        }
        const std::string_view rest = text.substr(static_cast<std::size_t>(at), kOpen.size());
        if (!kOpen.starts_with(rest)) {
            start = tagStart = at;
            throw ParseFailure(XMLRefusal::TextWithoutSection(Shown(key), From(at)), at);
        }
    }

    /// After a text's end mark, which `end` stands right behind, only spaces may come before its closing tag.
    void RefuseUnlessClosingAfterText(std::string_view key) {
        const Index at = FindNonSpace(end);
        if (at != kNone && (text[static_cast<std::size_t>(at)] != '<' ||
                            (at + 1 < Length() && text[static_cast<std::size_t>(at + 1)] != '/'))) {
            start = tagStart = at;
            throw ParseFailure(XMLRefusal::AfterTextSection(Shown(key), From(at)), at);
        }
    }

    /// A tag without the end mark after it is a text that has no end; without a '>' after it, it is no tag.
    std::optional<std::string_view> UnendedCData(Index open) {
        const bool tagged = Find<'>'>(open + 1) != kNone;
        end = kNone;
        if (!tagged) {
            return std::nullopt;
        }
        throw ParseFailure("A text has no end");
    }

    /// Leaves `end` after the section's end mark.
    std::string_view CDataUpToItsEnd(Index from) {
        end = FindCDataClose(from);
        if (end == kNone) {
            throw ParseFailure("A text has no end");
        }
        return CDataEndingAt(from);
    }

    /// The text from `from` up to the end mark at `end`, which is left after the mark.
    std::string_view CDataEndingAt(Index from) {
        const std::string_view value = Cut(from, end);
        end += static_cast<Index>(XMLName::CDATA_CLOSE.size());
        return value;
    }

    /// Whether another section opens right where the last one ended, at `end`. The mark's length is known, so the
    /// comparison is made in line.
    bool Continues() const {
        constexpr auto kOpen = XMLName::CDATA_OPEN;
        return Length() - end >= static_cast<Index>(kOpen.size()) &&
               std::memcmp(text.data() + end, kOpen.data(), kOpen.size()) == 0;
    }

    /// The text after the current tag when it is laid out as the writer lays it out, `<key><![CDATA[text]]></key>`:
    /// the section right after the tag, and right after its end mark the tag that closes the key. Read so, the tags
    /// around the text are not searched for. Leaves the places as `ReadCData` leaves them; none, and the places as
    /// they were, for any other layout, which `ReadCData` reads.
    std::optional<std::string_view> WrittenCData(std::string_view key) {
        constexpr auto kOpen = XMLName::CDATA_OPEN;
        const Index from = end + 1 + static_cast<Index>(kOpen.size());
        if (from > Length() || std::memcmp(text.data() + end + 1, kOpen.data(), kOpen.size()) != 0) {
            return std::nullopt;
        }
        const Index close = FindCDataClose(from);
        if (close == kNone) {
            return std::nullopt;
        }
        const Index closing = close + static_cast<Index>(XMLName::CDATA_CLOSE.size());
        const Index closed = closing + 2 + static_cast<Index>(key.size());
        const char* const chars = text.data();
        // The key is a name before the section, so the text holds eight characters from it wherever it does from the
        // closing tag's name.
        const bool shortKey =
            std::endian::native == std::endian::little && !key.empty() && key.size() <= 8 && closing + 10 <= Length();
        const char* const closingName = chars + closing + 2;
        if (closed >= Length() || chars[closing] != '<' || chars[closing + 1] != '/' || chars[closed] != '>' ||
            !(shortKey ? SameShortName(closingName, key) : SameName(closingName, key))) {
            return std::nullopt;
        }
        start = tagStart = closing;
        end = closed;
        return std::string_view(chars + from, static_cast<std::size_t>(close - from));
    }

    /// The text that the current tag, named `tag`, holds: most are in the writer's layout.
    std::optional<std::string_view> TextOf(std::string_view tag) {
        if (space == kNone && !breaksInTwo) {
            if (auto value = WrittenCData(tag)) {
                return value;
            }
        }
        const std::optional<std::string_view> value = ReadCData(tag);
        if (value && breaksInTwo) {
            return WithLineBreaks(*value);
        }
        return value;
    }

    /// Whether the text's line ends are two characters, a carriage return and a line feed, as an editor may save a
    /// file: so its first line end is. The writer ends its lines with a line feed alone.
    static bool BreaksInTwo(std::string_view text) {
        const std::size_t first = text.find('\n');
        return first != std::string_view::npos && first > 0 && text[first - 1] == '\r';
    }

    /// A text whose lines the editor ended in two characters, with a line feed alone at each of their ends, as the
    /// writer wrote it. The view lasts until the next call.
    std::string_view WithLineBreaks(std::string_view value) {
        if (value.find('\r') == std::string_view::npos) {
            return value;
        }
        broken.clear();
        for (std::size_t at = 0; at < value.size(); ++at) {
            if (value[at] != '\r' || at + 1 == value.size() || value[at + 1] != '\n') {
                broken += value[at];
            }
        }
        return broken;
    }

    /// Ends at any closing tag, but for one too many, which is told and left out.
    void Strings(DataObject& data) {
        const std::string_view section = name;
        while (NextTag()) {
            const std::string_view key = name;
            if (key.starts_with('/')) {
                if (Closes(key, section) || !LeavesOut(section)) {
                    return;
                }
                continue;
            }
            const auto value = TextOf(key);
            // Kept and added here, as `DataObject::Set` would: through it, each text paid for a call of its own.
            if (value) {
                DataTable& table = data.table;
                table.Add(DataKind::String, key, table.Keep(*value));
            }
        }
    }

    /// An item's tag that is not its index, as the writer writes it, is warned of: the order of the items is what
    /// counts, and a hand that numbers them otherwise, from 1 or out of order, meant another. Once in each list, at
    /// its first such item.
    void NoteIfMisnumbered(std::string_view key, std::string_view item, int index, bool& misnumbered) {
        // Most lists are short, and their tags one digit.
        const bool named = index < 10 ? item.size() == 1 && item[0] == '0' + index : IndexNamed(item) == index;
        if (!named && !misnumbered) {
            misnumbered = NoteMisnumbered(key, item, index);
        }
    }

    /// A closing tag taken for an item is told as the tag that it ends.
    bool NoteMisnumbered(std::string_view key, std::string_view item, int index) {
        if (item.starts_with('/')) {
            return false;
        }
        mismatches.push_back({tagStart, XMLRefusal::ItemOutOfPlace(key, item, index)});
        return true;
    }

    /// The index that an item's tag gives as the writer writes it, digits without a leading zero; -1 for any other.
    static std::ptrdiff_t IndexNamed(std::string_view item) {
        constexpr std::size_t kDigits = 9;
        if (item.empty() || item.size() > kDigits || (item[0] == '0' && item.size() > 1)) {
            return -1;
        }
        std::ptrdiff_t index = 0;
        for (const char c : item) {
            if (c < '0' || c > '9') {
                return -1;
            }
            index = index * 10 + (c - '0');
        }
        return index;
    }

    /// The items' own names are not read, as their order is what counts; `readItem` is given each, which the writer
    /// closes its text with. The list's tag is the current one.
    template <class ReadItem>
    void Items(std::string_view key, ReadItem readItem) {
        const Index head = tagStart;
        while (NextTag()) {
            const std::string_view item = name;
            const bool ends = item.starts_with('/');
            if (!Closes(item, key)) {
                if (ends && LeavesOut(key)) {
                    continue;
                }
                if (ends) {
                    NoteMismatch(key, head);
                }
                readItem(item);
            }
            if (ends) {
                break;
            }
        }
    }

    void StringArrays(DataObject& data) {
        const std::string_view section = name;
        const Index head = tagStart;
        while (NextTag()) {
            const std::string_view key = name;
            if (key == XMLName::STRING_ARRAYS_CL) {
                return;
            }
            if (key.starts_with('/')) {
                if (EndsSection(section, head)) {
                    return;
                }
                continue;
            }
            RefuseIfMarkup(key);
            textRanges.clear();
            int index = 0;
            bool misnumbered = false;
            Items(key, [&](std::string_view item) {
                NoteIfMisnumbered(key, item, index++, misnumbered);
                if (const auto value = TextOf(item)) {
                    textRanges.push_back(data.table.Keep(*value));
                }
            });
            const DataTable::Range list = data.table.Keep(
                {reinterpret_cast<const char*>(textRanges.data()), textRanges.size() * sizeof(DataTable::Range)});
            data.table.Add(DataKind::StringArray, key, {list.start, static_cast<std::uint32_t>(textRanges.size())});
        }
    }

    /// Hands the items of the root's first list over, once the reading stands right before the first that was read
    /// elsewhere, to be read on after the last of them; or gives up once it is past it. The root must hold nothing yet,
    /// whose keys would be numbered apart from what follows.
    void OfferItems(DataObject& root) {
        const Index at = handover->At();
        const Index next = end >= 0 && end + 1 < Length() ? FindNonSpace(end + 1) : kNone;
        if (next != kNone && next < at) {
            return;
        }
        Handover* const to = std::exchange(handover, nullptr);
        if (next != at || !root.table.Entries().empty() || !root.assets.IsEmpty() || !complete || damage ||
            !mismatches.empty()) {
            return;
        }
        const Index resumed = to->Join(drafts.size(), root.children.Count(), [&](const ItemsRead& run) {
            arena->AddPart(*run.arena);
            for (const Ref<DataObject>& item : run.items) {
                root.children.Add(item);
            }
        });
        if (resumed != kNone) {
            end = resumed;
        }
    }

    /// The items go straight into the object's list of children, which nothing else adds to meanwhile.
    void SubArrays(DataObject& data, int depth) {
        const std::string_view section = name;
        const Index head = tagStart;
        while (NextTag()) {
            const std::string_view key = name;
            if (key == XMLName::SUB_ARRAYS_CL) {
                return;
            }
            if (key.starts_with('/')) {
                if (EndsSection(section, head)) {
                    return;
                }
                continue;
            }
            RefuseIfMarkup(key);
            const int first = data.children.Count();
            bool misnumbered = false;
            Items(key, [&](std::string_view item) {
                RefuseIfMarkup(item);
                NoteIfMisnumbered(key, item, data.children.Count() - first, misnumbered);
                if (WithinLimit(depth)) {
                    data.children.Add(ParseAsHead(depth));
                }
                if (depth == 0 && handover) {
                    OfferItems(data);
                }
            });
            data.table.Add(
                DataKind::ObjectArray, key,
                {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(data.children.Count() - first)});
        }
    }

    std::string_view text;
    AssetLookUp* lookUp;
    bool quiet;
    /// The reading goes down a level of the stack for each level of objects.
    const int mostDepth = Engine::DepthInForce(Engine::Depth::Data);
    std::string_view name;
    std::string_view rootName;
    Index start = 0;
    Index end = 0;
    Index pos = 0;
    Index pos2 = 0;
    Index space = 0;
    Index tagStart = 0;
    bool stopped = false;
    /// `NextTag` looks at the thirty-two characters after a tag's end right away while that end is before this, which
    /// is nowhere once the reading has stopped. An end of none (-1) compares as the largest size, so never before it.
    std::size_t quickBefore = static_cast<std::size_t>(std::max<Index>(Length() - 32, 0));
    std::string joined;
    /// Where the last section of values ended, whose pair its closing tag may be; none after a head.
    Index sectionEnd = kNone;
    /// The texts' line ends are two characters, which a text reads as one: see `WithLineBreaks`.
    bool breaksInTwo = BreaksInTwo(text);
    std::string broken;
    std::vector<DataTable::Range> textRanges;
    std::vector<Ref<DataObject>> drafts;
    /// What the objects read keep, together.
    DataArena* arena = new DataArena;
};

Ref<DataObject> XMLParser::Parse() {
    Scanner scanner(text, lookUp.Get(), quiet);
    scanner.handover = std::exchange(handover, nullptr);
    scanner.MakeFirstDrafts();
    auto data = scanner.DoParse(0);
    scanner.RefuseWhatFollows();
    complete = scanner.complete;
    damage = std::move(scanner.damage);
    mismatches = std::move(scanner.mismatches);
    if (!complete && !damage) {
        damage = XMLFault{0, "the text is damaged"};
    }
    return data;
}

XMLParser::ItemsRead XMLParser::ParseItems(std::ptrdiff_t from, std::ptrdiff_t to, Heap::Apart& scratch) {
    Scanner scanner(text, lookUp.Get(), /*quiet=*/true);
    scanner.scratch = &scratch;
    if (from < 1 || from >= static_cast<std::ptrdiff_t>(text.size()) ||
        text[static_cast<std::size_t>(from - 1)] == '<') {
        return {};
    }
    return scanner.ReadItems(from, to);
}

}  // namespace QarnFramework
