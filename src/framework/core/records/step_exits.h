#pragma once

// The numbered exits of the steps of a graph that share their shape.

namespace QarnFramework {

// A check step: exit 0, "Success", is its `next`, and exit 1, "Failed", its `nextFail`.

inline std::string CheckNextName(int index) {
    return index == 0 ? "Success" : index == 1 ? "Failed" : "";
}

inline int CheckGetNext(int next, int nextFail, int index) {
    return index == 0 ? next : index == 1 ? nextFail : -1;
}

inline void CheckSetNext(int& next, int& nextFail, int index, int target) {
    if (index == 0) {
        next = target;
    } else if (index == 1) {
        nextFail = target;
    }
}

// A fork step: exit 0 is its own `next`, named "Failed", and exit i is the `next` of its entry i - 1, named by that
// entry's number, counted from 0, and its info text.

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
