#pragma once

#include "foundation/registration.h"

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

}  // namespace QarnFramework::Formulas::Steps::Meaning
