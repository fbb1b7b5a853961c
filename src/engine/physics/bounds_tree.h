#pragma once

namespace Engine {

/// Finds numbered things by where they are.
///
/// A binary tree of boxes whose two sides never differ in height by more than one, so that placing, moving and
/// finding take steps in proportion to the logarithm of the count, even when every box lies on the others.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    /// Adds or moves.
    void Place(int id, const Bounds& bounds);
    void Remove(int id);

    /// In ascending order, at least the things whose bounds pass. `passes` must hold for all that encloses such bounds.
    std::vector<int> Find(FunctionRef<bool(const Bounds&)> passes);
    /// How many things' bounds pass, as `Find` tells them, counted no further than `most`, so that the search stops
    /// there.
    int Count(FunctionRef<bool(const Bounds&)> passes, int most);

    /// Steps from the root to the deepest thing; 0 when empty or holding one.
    int Height() const;

private:
    struct Nodes;

    /// Hands `take` each thing whose bounds pass, until it answers false.
    void Walk(FunctionRef<bool(const Bounds&)> passes, FunctionRef<bool(int)> take);

    std::unique_ptr<Nodes> nodes;
};

}  // namespace Engine
