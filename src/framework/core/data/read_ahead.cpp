#include "framework/core/data/read_ahead.h"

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

}  // namespace

bool ReadAhead::Suits(const QarnDataFile& file) {
    return !file.IsRead() && !file.IsEmpty() && !file.encrypted && !HoldsAssets(file.lookUp);
}

ReadAhead::ReadAhead(const QarnDataFile& file) : parser(file.xmlData, file.lookUp) {
    parser.Quiet();
}

ReadAhead::~ReadAhead() {
    if (usable) {
        Discard();
    }
}

void ReadAhead::Read() {
    State waiting = State::Waiting;
    if (!state.compare_exchange_strong(waiting, State::Reading)) {
        return;
    }
    {
        const Heap::Apart::Scope objectsScope(objects);
        const KeysApart::Scope keysScope(keys);
        try {
            tree = parser.Parse();
            usable = parser.IsComplete() && !parser.Damage() && parser.Mismatches().empty();
        } catch (const std::exception&) {
            usable = false;
        }
        if (!usable) {
            Discard();
        }
    }
    state.store(State::Done);
    state.notify_all();
}

void ReadAhead::Discard() {
    // Dropped, the objects are queued apart, and their tables counted apart.
    const Heap::Apart::Scope objectsScope(objects);
    const KeysApart::Scope keysScope(keys);
    tree = nullptr;
    objects.Free();
    usable = false;
}

Ref<DataObject> ReadAhead::Take() {
    State waiting = State::Waiting;
    if (state.compare_exchange_strong(waiting, State::Done)) {
        return {};
    }
    for (State now = state.load(); now != State::Done; now = state.load()) {
        state.wait(now);
    }
    if (!usable) {
        return {};
    }
    usable = false;
    keys.Join();
    // The reader makes data objects alone.
    objects.Join([&](Managed& object) {
        if (&object.GetClassInfo() == &DataObject::classInfo) {
            keys.Renumber(static_cast<DataObject&>(object).table);
        }
    });
    return std::move(tree);
}

}  // namespace QarnFramework
