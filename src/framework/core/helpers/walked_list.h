#pragma once

namespace QarnFramework {

/// Members in the order in which they joined, each at most once, walked by place while they join and leave.
///
/// A walk visits the members at place 0, 1, 2, … of the list as it stands at each step, as a loop over a list's indices
/// does: one that joins meanwhile is visited at the end, and when a member before the next place leaves, the members
/// after it move up and the one that moves into the place just visited is passed over. A member that leaves only
/// leaves a gap, found through the place kept for it, and the gaps close in one pass after the walk, or once they
/// outnumber the members, so that many members leaving during one walk take each a step and not a search and a move.
template <class T>
class WalkedList {
public:
    int Count() const { return list.Count() - gaps; }
    bool Contains(const Ref<T>& member) const { return places.contains(member.Owner()); }

    /// Lists the member at the end; one that is listed already keeps its place.
    void Add(Ref<T> member) {
        if (places.try_emplace(member.Owner(), list.Count()).second) {
            list.Add(std::move(member));
        }
    }

    /// Takes the member out, and says whether it was listed.
    bool Remove(const Ref<T>& member) {
        const auto found = places.find(member.Owner());
        if (found == places.end()) {
            return false;
        }
        const int place = found->second;
        places.erase(found);
        list[place] = nullptr;
        ++gaps;
        if (walking && place < cursor) {
            --membersPassed;
        }
        if (!walking && gaps > Count()) {
            CloseGaps();
        }
        return true;
    }

    /// Calls `visit` with each member by place, as the class says. A visit may add and remove members, but not walk.
    template <class Visit>
    void Walk(Visit&& visit) {
        const Walking walk(*this);
        for (int visited = 0;; ++visited) {
            // The member at place `visited` of the list without its gaps: the first that has as many before it.
            while (cursor < list.Count() && (list[cursor].IsNull() || membersPassed < visited)) {
                if (!list[cursor].IsNull()) {
                    ++membersPassed;
                }
                ++cursor;
            }
            if (cursor >= list.Count()) {
                return;
            }
            visit(Ref<T>(list[cursor]));
        }
    }

    QARN_TRACED(list);

private:
    /// Marks a walk from its start, and closes the gaps that it left once it is over, however it ends.
    class Walking {
    public:
        explicit Walking(WalkedList& walked) : walked(walked) {
            walked.walking = true;
            walked.cursor = 0;
            walked.membersPassed = 0;
        }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
        ~Walking() {
            walked.walking = false;
            walked.CloseGaps();
        }

    private:
        WalkedList& walked;
    };

    void CloseGaps() {
        if (gaps == 0) {
            return;
        }
        list.RemoveIf([](const Ref<T>& member) { return member.IsNull(); });
        for (int place = 0; place < list.Count(); ++place) {
            places[list[place].Owner()] = place;
        }
        gaps = 0;
    }

    /// The members, with a null reference where one has left since the gaps last closed.
    List<Ref<T>> list;
    /// The place in `list` of each member.
    std::unordered_map<const Managed*, int> places;
    int gaps = 0;
    bool walking = false;
    /// During a walk: the place in `list` that it stands at, and how many members lie before that place.
    int cursor = 0;
    int membersPassed = 0;
};

}  // namespace QarnFramework
