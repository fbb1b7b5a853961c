#pragma once

namespace QarnFramework {

/// Removals from a list of references that are only noted, to be carried out later in one walk: each takes out the
/// first entry of its object that is still in the list, as the same removals one by one with `List::Remove` would.
class NotedRemovals {
public:
    bool IsEmpty() const { return leaving.empty(); }
    void Note(const RefBase& member) { ++leaving[member.Owner()]; }
    void Clear() { leaving.clear(); }

    /// Takes the noted removals out of the list, in one walk, and forgets them.
    template <class T>
    void CarryOut(List<Ref<T>>& list) {
        if (leaving.empty()) {
            return;
        }
        list.RemoveIf([this](const Ref<T>& member) {
            const auto noted = leaving.find(member.Owner());
            if (noted == leaving.end() || noted->second == 0) {
                return false;
            }
            --noted->second;
            return true;
        });
        leaving.clear();
    }

private:
    /// How many removals of each object are noted and not yet carried out.
    std::unordered_map<const Managed*, int> leaving;
};

}  // namespace QarnFramework
