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

    float Area() const {
        const Vector3 size = max - min;
        return size.x * size.y + size.y * size.z + size.z * size.x;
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
        int parent = kNone;
        std::array<int, 2> children = {kNone, kNone};
        /// 0 for a leaf.
        int height = 0;
        int id = 0;

        bool IsLeaf() const { return children[0] == kNone; }
    };

    std::vector<Node> all;
    std::vector<int> unused;
    int root = kNone;
    std::unordered_map<int, int> leaves;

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
        node.box = Union(first.box, second.box);
        node.height = 1 + std::max(first.height, second.height);
    }

    /// The leaf beside which a new one adds the least area to the boxes above it. Hanging it always beside a leaf
    /// keeps every turn that `Rebalance` needs to one per node, so that no data can make the tree deep.
    int SiblingFor(const Box& box) {
        int index = root;
        while (!(*this)[index].IsLeaf()) {
            const Node& node = (*this)[index];
            std::array<float, 2> growth{};
            for (int side : {0, 1}) {
                const Node& child = (*this)[node.children[side]];
                const float grown = Union(child.box, box).Area();
                growth[side] = child.IsLeaf() ? grown : grown - child.box.Area();
            }
            index = node.children[growth[0] < growth[1] ? 0 : 1];
        }
        return index;
    }

    void Insert(int leaf) {
        if (root == kNone) {
            root = leaf;
            (*this)[leaf].parent = kNone;
            return;
        }
        const int sibling = SiblingFor((*this)[leaf].box);
        const int parent = Take();
        const int above = (*this)[sibling].parent;
        (*this)[parent].parent = above;
        (*this)[parent].children = {sibling, leaf};
        (*this)[sibling].parent = parent;
        (*this)[leaf].parent = parent;
        Replace(above, sibling, parent);
        Rebalance(parent);
    }

    void Detach(int leaf) {
        if (leaf == root) {
            root = kNone;
            return;
        }
        const int parent = (*this)[leaf].parent;
        const Node& parentNode = (*this)[parent];
        const int sibling = parentNode.children[parentNode.children[0] == leaf ? 1 : 0];
        const int above = parentNode.parent;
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

    /// Mends the heights and boxes from `index` up to the root, turning where one side grew two taller.
    void Rebalance(int index) {
        while (index != kNone) {
            index = Turn(index);
            Refit(index);
            index = (*this)[index].parent;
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
    if (added) {
        found->second = nodes->Take();
        (*nodes)[found->second].id = id;
    } else if ((*nodes)[found->second].box.Contains(box)) {
        return;
    } else {
        nodes->Detach(found->second);
    }
    const int leaf = found->second;
    (*nodes)[leaf].box = Widened(box);
    (*nodes)[leaf].children = {kNone, kNone};
    (*nodes)[leaf].height = 0;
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
    std::vector<int> waiting;
    if (nodes->root != kNone) {
        waiting.push_back(nodes->root);
    }
    while (!waiting.empty()) {
        const Nodes::Node& node = (*nodes)[waiting.back()];
        waiting.pop_back();
        if (!passes(Bounds::FromMinMax(node.box.min, node.box.max))) {
            continue;
        }
        if (node.IsLeaf()) {
            found.push_back(node.id);
        } else {
            waiting.push_back(node.children[0]);
            waiting.push_back(node.children[1]);
        }
    }
    std::ranges::sort(found);
    return found;
}

int BoundsTree::Height() const {
    return nodes->root == kNone ? 0 : nodes->all[static_cast<std::size_t>(nodes->root)].height;
}

}  // namespace Engine
