#pragma once

/// What the keys that many battle AI steps share mean in play, for the data reference. A step gives a group's
/// meanings with `Meaning::TargetListKeys<Self>(builder)` and the like, once its fields are stored.
namespace QarnFramework::AI::Steps::Meaning {

/// `targetType`, `targetExcludeSelf` and `targetExcludeFoundTargets`.
template <class Step>
void TargetListKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(targetType,
               "Which combatants the step looks at: the user, its allies, its enemies, all of them, or none.");
    QARN_MEANS(targetExcludeSelf, "Leaves the user out of the combatants of `targetType`.");
    QARN_MEANS(targetExcludeFoundTargets,
               "Leaves out of the combatants of `targetType` those already among the found targets.");
}

/// The keys of a step that tests combatants: `foundType`, `dontAddTargets` and the target list.
template <class Step>
void TargetCheckKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(foundType,
               "What happens to the targets found so far: Keep keeps them, Check tests them and keeps those that pass, "
               "Clear drops them, CheckKeep tests them and keeps them all; the combatants of `targetType` are tested "
               "as well, and the step succeeds if any passes.");
    QARN_MEANS(dontAddTargets,
               "Combatants that pass are not added to the found targets; the test only picks the way on.");
    TargetListKeys<Step>(builder);
}

/// The keys of a step that picks combatants into the found targets: `foundType` and the target list.
template <class Step>
void TargetPickKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(foundType,
               "What happens to the targets found so far: Keep keeps them and adds the picked, Check keeps only those "
               "picked from among them, Clear drops them, CheckKeep keeps them all; a pick from the combatants of "
               "`targetType` is added either way.");
    TargetListKeys<Step>(builder);
}

/// `onFound` and the target list, for a step that acts on combatants.
template <class Step>
void OnFoundKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(onFound, "Works on the found targets; off, on the combatants of `targetType`.");
    TargetListKeys<Step>(builder);
}

/// `forceKnowledge`.
template <class Step>
void KnowledgeKey(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(forceKnowledge,
               "Reads an enemy's true values; off, a player-controlled combatant's AI knows only what the bestiary has "
               "learnt of them, where the bestiary settings say so.");
}

/// `ignoreHeightDistance` and `ignComRad`, for distances in the world.
template <class Step>
void WorldDistanceKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(ignoreHeightDistance, "Distances in the world are measured on the ground, leaving out height.");
    QARN_MEANS(ignComRad, "The combatants' own sizes are not taken off distances in the world.");
}

/// `blockDiagonalDistance1` and `ignoreSizeCells`, for distances on the battle grid.
template <class Step>
void GridDistanceKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(blockDiagonalDistance1, "On a square grid, diagonal neighbours count as two cells away.");
    QARN_MEANS(ignoreSizeCells,
               "Only a combatant's own cell counts, not the further cells that a large combatant takes up.");
}

}  // namespace QarnFramework::AI::Steps::Meaning
