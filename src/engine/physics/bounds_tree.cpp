#include "engine/physics/bounds_tree.h"

namespace Engine {
namespace {

/// Room around each leaf, so that small moves leave the tree alone.
constexpr float kSlack = 0.25f;

constexpr int kNone = -1;

struct Box {
    Vector3 min;
    Vector3 max;

    bool Contains(const Box& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z && max.x >= other.max.x &&
               max.y >= other.max.y && max.z >= other.max.z;
    }
};

Box Union(const Box& a, const Box& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

Box BoxOf(const Bounds& bounds) {
    return {bounds.center - bounds.extents, bounds.center + bounds.extents};
}

Box Widened(Box box) {
    const Vector3 slack(kSlack, kSlack, kSlack);
    return {box.min - slack, box.max + slack};
}

}  // namespace

struct BoundsTree::Nodes {
    struct Node {
        Box box;
        /// `box` as a search is handed it, worked out once for all the searches that look at it.
        Bounds bounds;
        int parent = kNone;
        std::array<int, 2> children = {kNone, kNone};
        /// 0 for a leaf.
        int height = 0;
        int id = 0;

        bool IsLeaf() const { return children[0] == kNone; }

        void Enclose(const Box& inside) {
            box = inside;
            bounds = Bounds::FromMinMax(inside.min, inside.max);
        }
    };

    std::vector<Node> all;
    std::vector<int> unused;
    int root = kNone;
    std::unordered_map<int, int> leaves;
    int addedSinceBuilding = 0;
    /// The nodes that a search has still to look into, kept between searches so that each needs no allocation.
    std::vector<int> waiting;

    int Take() {
        if (unused.empty()) {
            all.emplace_back();
            return static_cast<int>(all.size()) - 1;
        }
        const int index = unused.back();
        unused.pop_back();
        all[static_cast<std::size_t>(index)] = {};
        return index;
    }

    Node& operator[](int index) { return all[static_cast<std::size_t>(index)]; }

    void Refit(int index) {
        Node& node = (*this)[index];
        const Node& first = (*this)[node.children[0]];
        const Node& second = (*this)[node.children[1]];
        node.Enclose(Union(first.box, second.box));
        node.height = 1 + std::max(first.height, second.height);
    }

    /// The leaf beside which a new one goes: at each step the side whose middle is nearer. Hanging it always beside a
    /// leaf keeps every turn that `Rebalance` needs to one per node, so that no data can make the tree deep.
    int SiblingFor(const Box& box) {
        const Vector3 middle = box.min + box.max;
        auto distance = [&](int index) {
            const Box& other = (*this)[index].box;
            const Vector3 apart = other.min + other.max - middle;
            return std::abs(apart.x) + std::abs(apart.y) + std::abs(apart.z);
        };
        int index = root;
        while (!(*this)[index].IsLeaf()) {
            const std::array<int, 2>& children = (*this)[index].children;
            index = children[distance(children[0]) < distance(children[1]) ? 0 : 1];
        }
        return index;
    }

    void Insert(int leaf) {
        if (root == kNone) {
            root = leaf;
            (*this)[leaf].parent = kNone;
            return;
        }
        Hang(leaf, SiblingFor((*this)[leaf].box));
    }

    /// Gives a leaf its new box. Where the way down for that box ends at the leaf itself or at the one beside it, it
    /// stays where it hangs and only the boxes above it change; elsewhere it goes beside the leaf where the way ends.
    /// A mover that stays saves taking it out and hanging it anew, which both mend the tree up to its root.
    void Move(int leaf, const Box& box) {
        const int beside = SiblingFor(box);
        const int parent = (*this)[leaf].parent;
        if (beside == leaf || (parent != kNone && beside == Other((*this)[parent], leaf))) {
            (*this)[leaf].Enclose(box);
            if (parent != kNone) {
                Rebalance(parent);
            }
            return;
        }
        Detach(leaf);
        (*this)[leaf].Enclose(box);
        Hang(leaf, beside);
    }

    /// Hangs `leaf` beside `sibling` under a new node in its place.
    void Hang(int leaf, int sibling) {
        const int parent = Take();
        const int above = (*this)[sibling].parent;
        (*this)[parent].parent = above;
        (*this)[parent].children = {sibling, leaf};
        (*this)[sibling].parent = parent;
        (*this)[leaf].parent = parent;
        Replace(above, sibling, parent);
        Rebalance(parent);
    }

    static int Other(const Node& parent, int child) { return parent.children[parent.children[0] == child ? 1 : 0]; }

    void Detach(int leaf) {
        if (leaf == root) {
            root = kNone;
            return;
        }
        const int parent = (*this)[leaf].parent;
        const int sibling = Other((*this)[parent], leaf);
        const int above = (*this)[parent].parent;
        (*this)[sibling].parent = above;
        Replace(above, parent, sibling);
        unused.push_back(parent);
        if (above != kNone) {
            Rebalance(above);
        }
    }

    /// Puts `now` where `before` hung under `parent`, or at the root.
    void Replace(int parent, int before, int now) {
        if (parent == kNone) {
            root = now;
            return;
        }
        std::array<int, 2>& children = (*this)[parent].children;
        children[children[0] == before ? 0 : 1] = now;
    }

    /// Builds the tree again from its leaves, halving them at the middle of their longest spread at every level. The
    /// halves differ by one leaf at most, so that the tree keeps the balance that `Rebalance` keeps.
    void Rebuild() {
        std::vector<int> kept;
        kept.reserve(leaves.size());
        std::vector<bool> isKept(all.size());
        for (const auto& [id, leaf] : leaves) {
            kept.push_back(leaf);
            isKept[static_cast<std::size_t>(leaf)] = true;
        }
        unused.clear();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!isKept[i]) {
                unused.push_back(static_cast<int>(i));
            }
        }
        std::ranges::sort(kept, {}, [&](int leaf) { return (*this)[leaf].id; });
        root = kept.empty() ? kNone : Build(kept);
        if (root != kNone) {
            (*this)[root].parent = kNone;
        }
        addedSinceBuilding = 0;
    }

    int Build(std::span<int> part) {
        if (part.size() == 1) {
            return part.front();
        }
        auto centerOf = [&](int leaf) {
            const Box& box = (*this)[leaf].box;
            return (box.min + box.max) / 2;
        };
        Box spread{centerOf(part.front()), centerOf(part.front())};
        for (int leaf : part) {
            spread = Union(spread, {centerOf(leaf), centerOf(leaf)});
        }
        const Vector3 size = spread.max - spread.min;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const auto middle = part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2);
        std::ranges::nth_element(part, middle, {}, [&](int leaf) { return centerOf(leaf)[axis]; });
        const std::array<int, 2> halves = {Build({part.begin(), middle}), Build({middle, part.end()})};
        const int parent = Take();
        (*this)[parent].children = halves;
        (*this)[halves[0]].parent = parent;
        (*this)[halves[1]].parent = parent;
        Refit(parent);
        return parent;
    }

    /// Mends the heights and boxes from `index` up to the root, turning where one side grew two taller. Above a node
    /// that neither turned nor changed, nothing changes either.
    void Rebalance(int index) {
        while (index != kNone) {
            const int top = Turn(index);
            const int heightBefore = (*this)[top].height;
            const Box boxBefore = (*this)[top].box;
            Refit(top);
            const Node& after = (*this)[top];
            if (top == index && after.height == heightBefore && after.box.min == boxBefore.min &&
                after.box.max == boxBefore.max) {
                return;
            }
            index = after.parent;
        }
    }

    /// Lifts the taller child of `top` into its place when it is two taller than the other; gives what is now on top.
    /// Only the children's heights count, as `top`'s own may not yet tell of a leaf just hung below it.
    int Turn(int top) {
        const Node& node = (*this)[top];
        if (node.IsLeaf()) {
            return top;
        }
        const int balance = (*this)[node.children[1]].height - (*this)[node.children[0]].height;
        if (balance > 1) {
            return Lift(top, 1);
        }
        if (balance < -1) {
            return Lift(top, 0);
        }
        return top;
    }

    /// Makes `top`'s child on `side` the parent of `top`, which keeps the lifted node's shorter child.
    int Lift(int top, int side) {
        const int lifted = (*this)[top].children[side];
        const std::array<int, 2> grandchildren = (*this)[lifted].children;
        const bool firstTaller = (*this)[grandchildren[0]].height > (*this)[grandchildren[1]].height;
        const int taller = grandchildren[firstTaller ? 0 : 1];
        const int shorter = grandchildren[firstTaller ? 1 : 0];

        const int above = (*this)[top].parent;
        (*this)[lifted].parent = above;
        Replace(above, top, lifted);
        (*this)[lifted].children = {top, taller};
        (*this)[top].parent = lifted;
        (*this)[top].children[side] = shorter;
        (*this)[shorter].parent = top;
        Refit(top);
        Refit(lifted);
        return lifted;
    }
};

BoundsTree::BoundsTree() : nodes(std::make_unique<Nodes>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(int id, const Bounds& bounds) {
    const Box box = BoxOf(bounds);
    auto [found, added] = nodes->leaves.try_emplace(id, kNone);
    if (!added) {
        if (!(*nodes)[found->second].box.Contains(box)) {
            nodes->Move(found->second, Widened(box));
        }
        return;
    }
    const int leaf = found->second = nodes->Take();
    (*nodes)[leaf].id = id;
    (*nodes)[leaf].Enclose(Widened(box));
    ++nodes->addedSinceBuilding;
    nodes->Insert(leaf);
}

void BoundsTree::Remove(int id) {
    if (auto leaf = nodes->leaves.extract(id)) {
        nodes->Detach(leaf.mapped());
        nodes->unused.push_back(leaf.mapped());
    }
}

std::vector<int> BoundsTree::Find(FunctionRef<bool(const Bounds&)> passes) {
    std::vector<int> found;
    Walk(passes, [&](int id) {
        found.push_back(id);
        return true;
    });
    std::ranges::sort(found);
    return found;
}

int BoundsTree::Count(FunctionRef<bool(const Bounds&)> passes, int most) {
    int count = 0;
    if (most > 0) {
        Walk(passes, [&](int) { return ++count < most; });
    }
    return count;
}

void BoundsTree::Walk(FunctionRef<bool(const Bounds&)> passes, FunctionRef<bool(int)> take) {
    // Built at once, the boxes of a scene just loaded make a tree quicker to search than one grown leaf by leaf.
    if (nodes->addedSinceBuilding > 16 + static_cast<int>(nodes->leaves.size()) / 2) {
        nodes->Rebuild();
    }
    std::vector<int>& waiting = nodes->waiting;
    waiting.clear();
    bool goesOn = true;
    // Children are tried before they wait, so that only the ones that pass and have children of their own do.
    auto look = [&](int index) {
        const Nodes::Node& node = (*nodes)[index];
        if (!goesOn || !passes(node.bounds)) {
            return;
        }
        if (node.IsLeaf()) {
            goesOn = take(node.id);
        } else {
            waiting.push_back(index);
        }
    };
    if (nodes->root != kNone) {
        look(nodes->root);
    }
    while (goesOn && !waiting.empty()) {
        const std::array<int, 2> children = (*nodes)[waiting.back()].children;
        waiting.pop_back();
        look(children[0]);
        look(children[1]);
    }
}

int BoundsTree::Height() const {
    return nodes->root == kNone ? 0 : nodes->all[static_cast<std::size_t>(nodes->root)].height;
}

}  // namespace Engine
