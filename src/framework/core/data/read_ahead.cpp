#include "framework/core/data/read_ahead.h"

#include <system_error>
#include <thread>

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

namespace {

constexpr DataKind kAssetKinds[] = {DataKind::Texture,    DataKind::AudioClip,   DataKind::WorldObject,
                                    DataKind::GUISkin,    DataKind::Material,    DataKind::Font,
                                    DataKind::EventAsset, DataKind::GeneralAsset};

bool HoldsAssets(const Ref<AssetLookUp>& lookUp) {
    return !lookUp.IsNull() && std::ranges::any_of(kAssetKinds, [&](DataKind kind) { return lookUp->Count(kind) > 0; });
}

/// Where the writer puts the head of an item of the root's first list: on a line of its own, three levels in.
constexpr std::string_view kItemLine = "\n\t\t\t<";

bool IsDigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

/// A part's objects whose tables take their keys' numbers in the pool, but for the one left to another part's keys.
struct TablesToRenumber {
    using TableOf = DataTable& (*)(DataObject& object);

    TablesToRenumber(const KeysApart& keys, const DataObject* left, TableOf tableOf)
        : keys(keys), left(left), tableOf(tableOf) {}

    const KeysApart& keys;
    const DataObject* left;
    TableOf tableOf;
    std::vector<Managed*> objects;

    void Renumber() const {
        for (Managed* object : objects) {
            if (&object->GetClassInfo() == &DataObject::classInfo && object != left) {
                keys.Renumber(tableOf(static_cast<DataObject&>(*object)));
            }
        }
    }
};

/// Fewer objects than this are renumbered on the heap's thread: a thread of their own would take longer to start.
constexpr std::size_t kObjectsForAThread = 4096;

/// Each part's tables are renumbered apart from the others' and from everything else, once the objects have joined the
/// heap and while its thread waits: on a start whose keys are new, they are a walk over nearly every object read. The
/// first part's are renumbered on the heap's thread, as are small parts and those whose thread cannot be had.
void RenumberSideBySide(const std::vector<TablesToRenumber>& parts) {
    std::vector<std::thread> threads;
    std::vector<const TablesToRenumber*> here;
    for (const TablesToRenumber& part : parts) {
        if (&part != &parts.front() && part.objects.size() >= kObjectsForAThread) {
            try {
                threads.emplace_back([&part] { part.Renumber(); });
                continue;
            } catch (const std::system_error&) {
            }
        }
        here.push_back(&part);
    }
    for (const TablesToRenumber* part : here) {
        part->Renumber();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace

bool ReadAhead::Suits(const QarnDataFile& file) {
    return !file.IsRead() && !file.IsEmpty() && !file.encrypted && !HoldsAssets(file.lookUp);
}

ReadAhead::ReadAhead(const QarnDataFile& file, int mostParts) : parser(file.xmlData, file.lookUp) {
    parser.Quiet();
    const std::string_view text = file.xmlData;
    const std::size_t parts =
        std::clamp<std::size_t>(text.size() / std::max<std::size_t>(leastPart, 1), 1, std::max(mostParts, 1));
    std::ptrdiff_t last = 0;
    for (std::size_t part = 1; part < parts; ++part) {
        std::size_t found = text.find(kItemLine, text.size() / parts * part);
        // An item is named by its index.
        while (found != std::string_view::npos && !IsDigitAt(text, found + kItemLine.size())) {
            found = text.find(kItemLine, found + 1);
        }
        if (found == std::string_view::npos) {
            break;
        }
        const auto from = static_cast<std::ptrdiff_t>(found + kItemLine.size() - 1);
        if (from > last) {
            runs.push_back(std::make_unique<Run>(text, file.lookUp, from));
            last = from;
        }
    }
    for (std::size_t at = 0; at < runs.size(); ++at) {
        runs[at]->to = at + 1 < runs.size() ? runs[at + 1]->from : static_cast<std::ptrdiff_t>(text.size());
    }
    if (!runs.empty()) {
        keysAfter = std::make_unique<KeysApart>();
    }
}

ReadAhead::~ReadAhead() {
    if (usable) {
        Discard();
    }
    for (const std::unique_ptr<Run>& run : runs) {
        Discard(*run);
    }
}

void ReadAhead::Read(int part) {
    if (part > 0) {
        ReadRun(*runs.at(static_cast<std::size_t>(part - 1)));
        return;
    }
    State waiting = State::Waiting;
    if (!state.compare_exchange_strong(waiting, State::Reading)) {
        return;
    }
    {
        const Heap::Apart::Scope objectsScope(objects);
        const KeysApart::Scope keysScope(keys);
        try {
            parser.HandOver(runs.empty() ? nullptr : this);
            tree = parser.Parse();
            usable = parser.IsComplete() && !parser.Damage() && parser.Mismatches().empty();
        } catch (const std::exception&) {
            usable = false;
        }
        keysAfterScope.reset();
        objectsAfterScope.reset();
        // What no one has begun is of no use now.
        for (const std::unique_ptr<Run>& run : runs) {
            State unread = State::Waiting;
            run->state.compare_exchange_strong(unread, State::Done);
        }
        if (!usable) {
            Discard();
        }
    }
    state.store(State::Done);
    state.notify_all();
}

void ReadAhead::ReadRun(Run& run) {
    State waiting = State::Waiting;
    if (!run.state.compare_exchange_strong(waiting, State::Reading)) {
        return;
    }
    {
        const Heap::Apart::Scope objectsScope(run.objects);
        const KeysApart::Scope keysScope(run.keys);
        Heap::Apart scratch;
        try {
            run.read = run.parser.ParseItems(run.from, run.to, scratch);
        } catch (const std::exception&) {
            run.read.clean = false;
        }
        scratch.Free();
        if (!run.read.clean) {
            run.read.items.clear();
            run.objects.Free();
        }
    }
    run.state.store(State::Done);
    run.state.notify_all();
}

bool ReadAhead::ReadWaitingRun() {
    for (const std::unique_ptr<Run>& run : runs) {
        if (run->state.load() == State::Waiting) {
            ReadRun(*run);
            return true;
        }
    }
    return false;
}

void ReadAhead::AwaitDone(const std::atomic<State>& state) {
    for (State now = state.load(); now != State::Done; now = state.load()) {
        state.wait(now);
    }
}

std::ptrdiff_t ReadAhead::At() const {
    return runs.front()->from;
}

std::ptrdiff_t ReadAhead::Join(std::size_t depths, std::size_t items,
                               FunctionRef<void(const XMLParser::ItemsRead&)> add) {
    std::ptrdiff_t resumed = -1;
    for (const std::unique_ptr<Run>& run : runs) {
        // Each run is read where it is needed, unless another thread has begun it.
        ReadRun(*run);
        AwaitDone(run->state);
        // A run that meets a level that the reading has not met would have made that level's draft in its midst.
        // One whose first tag is not the index that it stands at is read on as ever, where that is told.
        if (!run->read.clean || run->read.depths > depths || run->read.first != static_cast<std::ptrdiff_t>(items)) {
            break;
        }
        items += run->read.items.size();
        if (!joinedRuns) {
            objectsAfterScope.emplace(objectsAfter);
            keysAfterScope.emplace(*keysAfter);
            joinedRuns = true;
        }
        add(run->read);
        run->joined = true;
        resumed = run->read.end;
        // The next run follows on only from right where this one stopped.
        if (run->read.next != run->to) {
            break;
        }
    }
    return resumed;
}

void ReadAhead::Discard() {
    // Dropped, the objects are queued apart, and their tables counted apart.
    const Heap::Apart::Scope objectsScope(objects);
    const KeysApart::Scope keysScope(keys);
    tree = nullptr;
    objects.Free();
    objectsAfter.Free();
    usable = false;
}

void ReadAhead::Discard(Run& run) {
    const Heap::Apart::Scope objectsScope(run.objects);
    const KeysApart::Scope keysScope(run.keys);
    run.read.items.clear();
    run.objects.Free();
}

Ref<DataObject> ReadAhead::Take() {
    if (runs.empty()) {
        State waiting = State::Waiting;
        if (state.compare_exchange_strong(waiting, State::Done)) {
            return {};
        }
    } else {
        if (asked) {
            asked->Tell(this);
        }
        // Read here, unless begun, with the runs that others read meanwhile, and the runs that none has begun.
        Read();
        while (state.load() != State::Done && ReadWaitingRun()) {
        }
    }
    AwaitDone(state);
    if (!usable) {
        return {};
    }
    usable = false;
    // The reader makes data objects alone. The root's entries are all added once it has read its list.
    DataObject* const root = tree.Get();
    // The keys of the parts join the pool in the order they were read in, which numbers them as a read here would;
    // then the objects join the heap in that order. Where every key of a part kept its number, as on a load of keys met
    // before, its objects are not asked their class: that is the first look at each of them since another thread made
    // it.
    keys.Join();
    std::size_t joined = 0;
    for (; joined < runs.size() && runs[joined]->joined; ++joined) {
        runs[joined]->keys.Join();
    }
    if (joinedRuns) {
        keysAfter->Join();
    }
    std::vector<TablesToRenumber> renumbered;
    renumbered.reserve(joined + 2);
    const auto join = [&renumbered](Heap::Apart& made, const KeysApart& by, const DataObject* left) {
        if (!by.Renumbers()) {
            made.Join();
            return;
        }
        TablesToRenumber& part =
            renumbered.emplace_back(by, left, [](DataObject& object) -> DataTable& { return object.table; });
        part.objects.reserve(made.Count());
        made.Join([&part](Managed& object) { part.objects.push_back(&object); });
    };
    join(objects, keys, joinedRuns ? root : nullptr);
    for (std::size_t at = 0; at < joined; ++at) {
        join(runs[at]->objects, runs[at]->keys, nullptr);
        runs[at]->read.items.clear();
    }
    if (joinedRuns) {
        join(objectsAfter, *keysAfter, nullptr);
        keysAfter->Renumber(root->table);
    }
    RenumberSideBySide(renumbered);
    return std::move(tree);
}

}  // namespace QarnFramework
