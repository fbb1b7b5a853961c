#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

/// Room around each leaf, so that small moves leave the tree alone.
constexpr float kSlack = 0.25f;

Bounds BoundsOf(const btDbvtNode& node) {
    const btVector3& min = node.volume.Mins();
    const btVector3& max = node.volume.Maxs();
    return Bounds::FromMinMax({min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()});
}

void Collect(const btDbvtNode* node, FunctionRef<bool(const Bounds&)> passes, std::vector<int>& found) {
    if (!node || !passes(BoundsOf(*node))) {
        return;
    }
    if (node->isleaf()) {
        found.push_back(node->dataAsInt);
    } else {
        Collect(node->childs[0], passes, found);
        Collect(node->childs[1], passes, found);
    }
}

}  // namespace

struct BoundsTree::Nodes {
    btDbvt tree;
    std::unordered_map<int, btDbvtNode*> leaves;
    int addedSinceBalancing = 0;
};

BoundsTree::BoundsTree() : nodes(std::make_unique<Nodes>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(int id, const Bounds& bounds) {
    auto volume = btDbvtVolume::FromCE({bounds.center.x, bounds.center.y, bounds.center.z},
                                       {bounds.extents.x, bounds.extents.y, bounds.extents.z});
    btDbvtNode*& leaf = nodes->leaves[id];
    if (leaf) {
        nodes->tree.update(leaf, volume, kSlack);
        return;
    }
    volume.Expand({kSlack, kSlack, kSlack});
    leaf = nodes->tree.insert(volume, nullptr);
    leaf->dataAsInt = id;
    ++nodes->addedSinceBalancing;
}

void BoundsTree::Remove(int id) {
    if (auto leaf = nodes->leaves.extract(id)) {
        nodes->tree.remove(leaf.mapped());
    }
}

std::vector<int> BoundsTree::Find(FunctionRef<bool(const Bounds&)> passes) {
    // Things added in a row, like the tiles of a floor, make the tree as deep as a list.
    if (nodes->addedSinceBalancing > 16 + nodes->tree.m_leaves / 2) {
        nodes->tree.optimizeTopDown(/*bu_treshold=*/8);
        nodes->addedSinceBalancing = 0;
    }
    std::vector<int> found;
    Collect(nodes->tree.m_root, passes, found);
    std::ranges::sort(found);
    return found;
}

}  // namespace Engine
