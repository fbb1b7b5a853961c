#pragma once

#include "framework/core/helpers/noted_removals.h"
#include "framework/items/shortcuts/ability_shortcut.h"

namespace QarnFramework {

/// The held instances of one ability, in the order in which they were taken; an instance given twice is there twice.
/// A long list counts its instances, so that asking whether one is held walks nothing, and it can gather removals:
/// one gathered is only noted, and the noted ones leave in one walk when the list is next read or the gathering ends,
/// each its first entry, as the same removals one by one would leave it.
class HeldInstances {
public:
    HeldInstances() = default;
    HeldInstances(const HeldInstances& other) : list(other.Values()) { CountIfLong(); }
    HeldInstances& operator=(const HeldInstances& other) {
        if (this != &other) {
            list = other.Values();
            index.reset();
            CountIfLong();
        }
        return *this;
    }
    HeldInstances(HeldInstances&&) = default;
    HeldInstances& operator=(HeldInstances&&) = default;
    ~HeldInstances() = default;

    const List<Ref<AbilityShortcut>>& Values() const {
        CloseGaps();
        return list;
    }
    bool Contains(const Ref<AbilityShortcut>& ability) const {
        if (!index) {
            return list.Contains(ability);
        }
        const auto counted = index->counts.find(ability.Owner());
        return counted != index->counts.end() && counted->second > 0;
    }

    void Add(Ref<AbilityShortcut> ability) {
        if (index) {
            ++index->counts[ability.Owner()];
        }
        list.Add(std::move(ability));
        if (!index) {
            CountIfLong();
        }
    }
    /// Takes out the first entry of the instance; `gather` notes it to leave later, if the list is counted.
    void Remove(const Ref<AbilityShortcut>& ability, bool gather) {
        if (!index) {
            list.Remove(ability);
            return;
        }
        const auto counted = index->counts.find(ability.Owner());
        if (counted == index->counts.end() || counted->second == 0) {
            return;
        }
        if (--counted->second == 0) {
            index->counts.erase(counted);
        }
        if (gather) {
            index->leaving.Note(ability);
        } else {
            CloseGaps();
            list.Remove(ability);
        }
    }
    /// Carries out the gathered removals.
    void CloseGaps() const {
        if (index) {
            index->leaving.CarryOut(list);
        }
    }

    QARN_TRACED(list);

private:
    /// Below this many entries a search of the list is as quick as a count.
    static constexpr int kCountedFrom = 16;

    struct Index {
        /// How many entries of each instance are held and not noted to leave.
        std::unordered_map<const Managed*, int> counts;
        /// The removals noted and not yet carried out.
        NotedRemovals leaving;
    };

    void CountIfLong() {
        if (list.Count() < kCountedFrom) {
            return;
        }
        index = std::make_unique<Index>();
        for (const auto& ability : list) {
            ++index->counts[ability.Owner()];
        }
    }

    // The removals noted are carried out by the readers, which are const.
    mutable List<Ref<AbilityShortcut>> list;
    std::unique_ptr<Index> index;
};

}  // namespace QarnFramework
