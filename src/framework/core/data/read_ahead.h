#pragma once

#include <atomic>

#include "framework/core/data/data_table.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Where reads tell which of them was asked for last, so that the threads that read turn to its parts first.
struct AskedReads {
    std::atomic<ReadAhead*> last = nullptr;
    /// Set, and waited on, once any read has been asked for, or when none will be.
    std::atomic<bool> any = false;

    void Tell(ReadAhead* read) {
        last.store(read);
        any.store(true);
        any.notify_all();
    }
};

/// A data file's tree read ahead of need, on another thread. What the read makes stays out of the heap and the key pool
/// until the file is first asked for its tree, on their thread, which then takes it as if it had read the text at that
/// moment. A text that its read would tell of anything, such as damage or a closing tag that ends another, is left to
/// be read at that moment as ever, where it is told of; so is one whose read had not begun when it was asked for.
///
/// A long text is read in parts side by side: the first part reads the text as ever, and the others each read a run
/// of the items of the root's first list, from where one likely begins. The first part takes each run that follows on
/// exactly from the one before it, and reads on after the last; from the first run that does not, it reads on itself.
class ReadAhead final : private XMLParser::Handover {
public:
    /// Whether the file can be read ahead: its text is plain, it has no tree yet and it refers to no assets, whose
    /// references only the heap's thread may count.
    static bool Suits(const QarnDataFile& file);

    /// The fewest bytes of text that a part is read for.
    static constexpr std::size_t kLeastPart = 1 << 20;
    static inline std::size_t leastPart = kLeastPart;

    /// On the heap's thread, for a file that suits, to be read in at most that many parts.
    explicit ReadAhead(const QarnDataFile& file, int mostParts = 1);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    /// On the heap's thread, when no other thread reads: what was read and not taken goes.
    ~ReadAhead();

    /// How many parts the text is read in.
    int Parts() const { return 1 + static_cast<int>(runs.size()); }
    /// On any thread, while the file stays as it is: reads the text, or the part of it, unless its read has begun or
    /// been given up. The first part may read the others itself.
    void Read(int part = 0);
    /// On the heap's thread, once: the tree, once the read that has begun is done. None when the read found
    /// something to tell of, or had not begun, in which case it never will; a text read in parts is then read here,
    /// beside the parts that others read.
    Ref<DataObject> Take();
    /// On any thread: reads a run that none has begun, if there is one; false when there is none.
    bool ReadWaitingRun();
    /// Where `Take` tells that this read is asked for, so that the threads that read turn to its parts first.
    void TellAskedTo(AskedReads* to) { asked = to; }
    /// How many of the runs the first part took.
    int RunsTaken() const {
        return static_cast<int>(std::ranges::count_if(runs, [](const auto& run) { return run->joined; }));
    }

private:
    enum class State : int { Waiting, Reading, Done };

    /// A run of items read on its own.
    struct Run {
        Run(std::string_view text, const Ref<AssetLookUp>& lookUp, std::ptrdiff_t from)
            : parser(text, lookUp), from(from) {}

        XMLParser parser;
        std::ptrdiff_t from;
        std::ptrdiff_t to = 0;
        Heap::Apart objects;
        KeysApart keys;
        XMLParser::ItemsRead read;
        bool joined = false;
        std::atomic<State> state = State::Waiting;
    };

    std::ptrdiff_t At() const override;
    std::ptrdiff_t Join(std::size_t depths, std::size_t items,
                        FunctionRef<void(const XMLParser::ItemsRead&)> add) override;

    void ReadRun(Run& run);
    static void AwaitDone(const std::atomic<State>& state);
    /// Frees what the first part made, where it was made.
    void Discard();
    /// Frees what a run made and nothing took.
    static void Discard(Run& run);

    XMLParser parser;
    Heap::Apart objects;
    KeysApart keys;
    std::vector<std::unique_ptr<Run>> runs;
    /// What the first part makes after the runs that it took, and its keys.
    Heap::Apart objectsAfter;
    std::unique_ptr<KeysApart> keysAfter;
    std::optional<Heap::Apart::Scope> objectsAfterScope;
    std::optional<KeysApart::Scope> keysAfterScope;
    bool joinedRuns = false;
    AskedReads* asked = nullptr;
    Ref<DataObject> tree;
    bool usable = false;
    std::atomic<State> state = State::Waiting;
};

}  // namespace QarnFramework
