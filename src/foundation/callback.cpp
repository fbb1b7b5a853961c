#include "foundation/callback.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Foundation::Detail {

namespace {

// A list shorter than this is searched from its end, which costs less than keeping an index.
constexpr int kIndexedFrom = 32;

/// What makes two entries equal: the receiver and the method's name, the free function, or else the entry itself.
struct EntryKey {
    std::uintptr_t address = 0;
    std::string_view method;
    bool isFunction = false;

    explicit EntryKey(const Delegate& entry) {
        if (entry.method) {
            address = reinterpret_cast<std::uintptr_t>(entry.receiver.Owner());
            method = entry.method;
        } else if (entry.function) {
            address = reinterpret_cast<std::uintptr_t>(entry.function);
            isFunction = true;
        } else {
            address = reinterpret_cast<std::uintptr_t>(&entry);
        }
    }

    bool operator==(const EntryKey&) const = default;
};

struct EntryKeyHash {
    std::size_t operator()(const EntryKey& key) const {
        const std::size_t name = std::hash<std::string_view>()(key.method);
        return std::hash<std::uintptr_t>()(key.address) ^ (name + 0x9e3779b9 + (name << 6) + (name >> 2));
    }
};

}  // namespace

/// For each kind of entry, the place of its last entry in the parts, and for each place that of the equal entry
/// before it. Entries are taken out from the last equal one back, so the one before is always still there.
struct PartsIndex {
    std::unordered_map<EntryKey, int, EntryKeyHash> last;
    std::vector<int> before;
    int takenOut = 0;

    void Append(const Delegate& entry, int place) {
        auto [found, added] = last.try_emplace(EntryKey(entry), place);
        before.push_back(added ? -1 : found->second);
        found->second = place;
    }

    int Last(const Delegate& entry) const {
        const auto found = last.find(EntryKey(entry));
        return found == last.end() ? -1 : found->second;
    }

    void Forget(const Delegate& entry, int place) {
        if (before[place] < 0) {
            last.erase(EntryKey(entry));
        } else {
            last[EntryKey(entry)] = before[place];
        }
    }
};

namespace {

/// Whether the list has places of entries taken out, which only a list with an index has.
bool HasEmptyPlaces(const DelegateList& list) {
    return list.index && list.index->takenOut > 0;
}

int EmptyBefore(const DelegateList& list, int place) {
    int count = 0;
    for (int i = 0; HasEmptyPlaces(list) && i < place; ++i) {
        count += list.parts[i].IsNull() ? 1 : 0;
    }
    return count;
}

}  // namespace

void Delegate::TraceReferences(Tracer& tracer) {
    tracer(receiver);
}

DelegateList::DelegateList() = default;
DelegateList::~DelegateList() = default;

void DelegateList::TraceReferences(Tracer& tracer) {
    tracer(parts);
}

bool Delegate::Equals(const Delegate& other) const {
    if (method && other.method) {
        return receiver == other.receiver && std::string_view(method) == other.method;
    }
    return this == &other || (function && function == other.function);
}

int CallbackBase::Count() const {
    if (IsEmpty()) {
        return 0;
    }
    if (target_->thunk) {
        return 1;
    }
    const DelegateList& list = Parts();
    return list.parts.Count() - (list.index ? list.index->takenOut : 0);
}

void CallbackBase::SetMethod(const RefBase& receiver, void* self, const char* method, Delegate::Erased thunk) {
    target_ = Make<Delegate>();
    target_->receiver = receiver;
    target_->self = self;
    target_->method = method;
    target_->thunk = thunk;
}

void CallbackBase::SetFunction(Delegate::Erased function, Delegate::Erased thunk) {
    if (function) {
        target_ = Make<Delegate>();
        target_->function = function;
        target_->thunk = thunk;
    }
}

void CallbackBase::SetClosure(Delegate* closure, Delegate::Erased thunk) {
    if (closure->thunk && closure->thunk != thunk) {
        throw Error("The result of Bind was converted to two different callback types");
    }
    closure->thunk = thunk;
    target_ = closure;
}

void CallbackBase::Add(CallbackBase added) {
    if (IsEmpty()) {
        target_ = added.target_;
        return;
    }
    for (int i = 0; i < added.Places(); ++i) {
        if (Delegate* entry = added.Part(i)) {
            List<Ref<Delegate>>& parts = OwnParts();
            if (Parts().index) {
                Parts().index->Append(*entry, parts.Count());
            }
            parts.Add(entry);
        }
    }
}

void CallbackBase::Remove(CallbackBase removed) {
    for (int i = removed.Places() - 1; i >= 0; --i) {
        const Delegate* entry = removed.Part(i);
        if (!entry) {
            continue;
        }
        int found = FindLastEqual(*entry);
        if (found >= 0 && Count() == 1) {
            Clear();
        } else if (found >= 0) {
            if (target_->ReferenceCount() > 1) {
                // A list of several that copies or a call in progress share: the own copy closes up the places of
                // entries taken out before, so the entry moves up by them.
                found -= EmptyBefore(Parts(), found);
                OwnParts();
            }
            TakeOut(found);
        }
    }
}

int CallbackBase::FindLastEqual(const Delegate& removed) {
    if (IsEmpty()) {
        return -1;
    }
    if (target_->thunk) {
        return target_->Equals(removed) ? 0 : -1;
    }
    DelegateList& list = Parts();
    const List<Ref<Delegate>>& parts = list.parts;
    // Shared with a copy or a call in progress, the parts change only as a new copy, which keeps no index: one built
    // now would be built again for that copy. Copies made later share the index built before: it says only where
    // their entries are.
    if (!list.index && parts.Count() >= kIndexedFrom && list.ReferenceCount() == 1) {
        list.index = std::make_unique<PartsIndex>();
        for (int place = 0; place < parts.Count(); ++place) {
            list.index->Append(*parts[place], place);
        }
    }
    if (list.index) {
        return list.index->Last(removed);
    }
    int found = parts.Count() - 1;
    while (found >= 0 && !parts[found]->Equals(removed)) {
        --found;
    }
    return found;
}

/// Takes out the entry at `place` of parts that this callback alone holds. With an index, its place is left empty
/// until half the places are, so that nothing after it moves up each time.
void CallbackBase::TakeOut(int place) {
    List<Ref<Delegate>>& parts = Parts().parts;
    PartsIndex* index = Parts().index.get();
    if (!index) {
        parts.RemoveAt(place);
        return;
    }
    index->Forget(*parts[place], place);
    parts[place] = Ref<Delegate>();
    ++index->takenOut;
    while (parts.Count() > 0 && parts[parts.Count() - 1].IsNull()) {
        parts.RemoveAt(parts.Count() - 1);
        index->before.pop_back();
        --index->takenOut;
    }
    if (index->takenOut * 2 > parts.Count()) {
        parts.RemoveIf([](const Ref<Delegate>& part) { return part.IsNull(); });
        Parts().index.reset();
    }
}

bool CallbackBase::Equals(const CallbackBase& other) const {
    if (Count() != other.Count()) {
        return false;
    }
    int mine = 0;
    int theirs = 0;
    while (true) {
        while (mine < Places() && !Part(mine)) {
            ++mine;
        }
        while (theirs < other.Places() && !other.Part(theirs)) {
            ++theirs;
        }
        if (mine == Places() || theirs == other.Places()) {
            return true;
        }
        if (!Part(mine++)->Equals(*other.Part(theirs++))) {
            return false;
        }
    }
}

/// The entries as a list that no copy of this callback, and no call in progress, can see.
List<Ref<Delegate>>& CallbackBase::OwnParts() {
    if (target_->thunk || target_->ReferenceCount() > 1) {
        const bool closesUp = !target_->thunk && HasEmptyPlaces(Parts());
        auto own = Make<DelegateList>();
        own->parts = target_->thunk ? List<Ref<Delegate>>{target_} : Parts().parts;
        if (closesUp) {
            own->parts.RemoveIf([](const Ref<Delegate>& part) { return part.IsNull(); });
        }
        target_ = own;
    }
    return Parts().parts;
}

}  // namespace Foundation::Detail
