#pragma once

// The exits of a fork step of a graph: exit 0 is the step's own `next`, named "Failed", and exit i is the `next` of
// its entry i - 1, named by that entry's number, counted from 0, and its info text.

namespace QarnFramework {

template <class Entry>
std::string ForkNextName(const List<Ref<Entry>>& entries, int index) {
    if (index == 0) {
        return "Failed";
    }
    return entries.HasIndex(index - 1) ? ToString(index - 1) + ": " + entries[index - 1]->GetInfoText() : std::string();
}

/// The step's exit `index`, or -1 where it has none.
template <class Entry>
int ForkGetNext(int next, const List<Ref<Entry>>& entries, int index) {
    if (index == 0) {
        return next;
    }
    return entries.HasIndex(index - 1) ? entries[index - 1]->next : -1;
}

/// Points the step's exit `index` at `target`, where it has that exit.
template <class Entry>
void ForkSetNext(int& next, const List<Ref<Entry>>& entries, int index, int target) {
    if (index == 0) {
        next = target;
    } else if (entries.HasIndex(index - 1)) {
        entries[index - 1]->next = target;
    }
}

}  // namespace QarnFramework
