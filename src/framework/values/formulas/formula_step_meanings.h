#pragma once

/// What the keys that many formula steps share mean in play, for the data reference. A step gives a group's meanings
/// with `Meaning::ReadingKeys<Self>(builder)` and the like, once its fields are stored.
namespace QarnFramework::Formulas::Steps::Meaning {

/// `formulaOperator`.
template <class Step>
void OperatorKey(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(formulaOperator,
               "How the step's number joins the formula's value: added, subtracted, multiplied by, divided by (a 0 "
               "leaves it), the remainder, raised to it, the logarithm to its base, or Set replaces the value.");
}

/// `formulaOperator` and `origin`, for a step that reads a number of one combatant.
template <class Step>
void ReadingKeys(ClassBuilder& builder) {
    using Self = Step;
    OperatorKey<Step>(builder);
    QARN_MEANS(origin, "The combatant whose number is read; when it names none, the formula's value stays as it was.");
}

/// `origin` and `check`, for a step that tests a number of one combatant.
template <class Step>
void CheckReadingKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(origin, "The combatant whose number is tested; when it names none, the step goes on at `nextFail`.");
    QARN_MEANS(check, "The test the number must pass for the step to go on at `next`; failing it, at `nextFail`.");
}

/// `useAverage` and `onlyBattle`, for a step that may read the average of a combatant's group.
template <class Step>
void AverageKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(useAverage,
               "Reads the average over the combatant's group instead; a combatant without a group gives its own.");
    QARN_MEANS(onlyBattle,
               "With `useAverage`, only the group's members taking part in the battle count; off, the whole group.");
}

/// `wholeGroup`, `onlyBattle` and `multiValueType`, for a step that may read a number of each member of a group.
template <class Step>
void GroupKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(wholeGroup,
               "Reads the number of every member of the combatant's group and joins them as `multiValueType` says.");
    QARN_MEANS(onlyBattle,
               "With `wholeGroup`, only the group's members taking part in the battle count; off, the whole group.");
    QARN_MEANS(multiValueType,
               "With `wholeGroup`, how the members' numbers become one: the first, the lowest, the highest, the "
               "average, or all added, subtracted, multiplied or divided in turn; no members give 0.");
}

/// `selectedData` and `changeType`, for a step that selects data.
template <class Step>
void SelectKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(selectedData, "The selected data the step changes; the formula's value is left as it was.");
    QARN_MEANS(changeType,
               "What the step does to the selected data: adds what it finds, removes it, replaces the selection with "
               "it (Set), or empties the selection without looking (Clear).");
}

/// `classOrigin`, `origin`, `selectedData` and `className`, for a step that reads a number from a registered class.
template <class Step>
void ReflectionKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(classOrigin,
               "What is read: the component of `className` on the `origin` combatant's object, the class itself "
               "(Static), or each instance of it in `selectedData`, each joining the value in turn.");
    QARN_MEANS(origin, "With `classOrigin` Component, the combatant whose object holds the component.");
    QARN_MEANS(selectedData,
               "With `classOrigin` SelectedData, the selected data whose instances of `className` are read.");
    QARN_MEANS(className, "The registered class read; empty, the step does nothing.");
}

/// `ignoreHeightDistance`, `ignComRad` and `horizontalPlane`, for a step that measures from the user to the target.
template <class Step>
void DistanceKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(ignoreHeightDistance,
               "The distance from the user to the target is measured on the ground, leaving out "
               "height.");
    QARN_MEANS(ignComRad, "The combatants' own sizes are not taken off the distance.");
    QARN_MEANS(horizontalPlane, "With `ignoreHeightDistance`, the plane that counts as the ground.");
}

/// `direction`, `horizontalPlane` and `fromTarget`, for a step that measures an angle between the user and the target.
template <class Step>
void AngleKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(direction,
               "Measures the angle between the target's facing and the user's; off, the angle at which the target "
               "stands from where the user faces. Without both objects, 0.");
    QARN_MEANS(horizontalPlane, "The plane in which the angle is measured.");
    QARN_MEANS(fromTarget, "Without `direction`, measures where the user stands from where the target faces.");
}

/// `blockDiagonalDistance1` and `ignoreSizeCells`, for a step that counts cells between the user and the target.
template <class Step>
void GridDistanceKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(blockDiagonalDistance1, "On a square grid, diagonal neighbours count as two cells away, not one.");
    QARN_MEANS(ignoreSizeCells,
               "Counts between the cells the user and target stand on, not the nearest of the extra cells a large "
               "combatant fills.");
}

/// `checkRange`, `checkPosition`, `range`, `position` and `search`, for a step that counts the combatants a search
/// finds.
template <class Step>
void CountSearchKeys(ClassBuilder& builder) {
    using Self = Step;
    QARN_MEANS(checkRange, "Counts only combatants within `range`; off, at any distance.");
    QARN_MEANS(checkPosition,
               "With `checkRange`, measures the range from `position`; off, from the `origin` combatant.");
    QARN_MEANS(range, "With `checkRange`, how far from the combatant or `position` a counted combatant may be.");
    QARN_MEANS(position, "With `checkRange` and `checkPosition`, the place the range is measured from.");
    QARN_MEANS(search, "Which combatants are counted, as seen from the `origin` combatant.");
}

}  // namespace QarnFramework::Formulas::Steps::Meaning
