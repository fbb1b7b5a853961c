#pragma once

namespace Engine {

/// Finds numbered things by where they are.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    /// Adds or moves.
    void Place(int id, const Bounds& bounds);
    void Remove(int id);

    /// In ascending order, at least the things whose bounds pass. `passes` must hold for all that encloses such bounds.
    std::vector<int> Find(FunctionRef<bool(const Bounds&)> passes);

private:
    struct Nodes;

    std::unique_ptr<Nodes> nodes;
};

}  // namespace Engine
