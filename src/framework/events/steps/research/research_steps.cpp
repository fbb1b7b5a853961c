/*
 * Adds, removes, tests and progresses the research of selected combatants. Each step's `Apply` or
 * `Holds` turns `usedObject` into combatants, takes each one's research and hands the step's
 * fields on to it, writing nothing back into the step. Adding and removing branch on the `useType`
 * that they inherit, while progressing picks trees or items by `scope` and sends each through
 * `Change`. The blocks ahead of the methods list the stored fields and say what they mean.
 */
#include "framework/events/steps/research/research_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/journal/research/research_handler.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_tree.h"

namespace QarnFramework::Events::Steps {

// The add and remove steps derive from this class, so the fields that choose the trees are listed
// once here and each subclass lists just its own.
QARN_CLASS(ResearchTreesStep, InstantStep) {
    QARN_STORED(useType, useSubTypes);
    QARN_STORED_WITH(researchTypeID, Id(QarnDataType::ResearchType));
    QARN_STORED_WITH(researchTreeID, Id(QarnDataType::ResearchTree));
    QARN_MEANS(useType,
               "Works on every research tree of the research type `researchTypeID`, in place of `researchTreeID`.");
    QARN_MEANS(useSubTypes, "With `useType`, the trees of the type's sub-types too.");
    QARN_MEANS(researchTypeID, "With `useType`, the research type whose trees are added or removed.");
    QARN_MEANS(researchTreeID, "Without `useType`, the research tree added or removed.");
}

QARN_CLASS(AddResearchTreeStep, ResearchTreesStep) {
    QARN_STORED(multiAdd, showNotification, showConsole, usedObject);
    QARN_MEANS(multiAdd, "Adds the tree again when the combatant already has it; off, a tree is had once.");
    QARN_MEANS(showNotification, "Shows the notification of an added tree.");
    QARN_MEANS(showConsole, "Writes the added tree into the console.");
    QARN_MEANS(usedObject, "The combatants who get the research trees.");
}

QARN_CLASS(RemoveResearchTreeStep, ResearchTreesStep) {
    QARN_STORED(removeAll, showNotification, showConsole, usedObject);
    QARN_MEANS(removeAll, "Removes every copy of the tree the combatant has; off, only the first.");
    QARN_MEANS(showNotification, "Shows the notification of a removed tree.");
    QARN_MEANS(showConsole, "Writes the removed tree into the console.");
    QARN_MEANS(usedObject, "The combatants who lose the research trees.");
}

// `researchTypeID` is a list in this step, where the other steps hold a single ID under the same
// name.
QARN_CLASS(HasResearchStep, ConditionStep) {
    QARN_STORED(addResearchable, addNotResearchableLimit, addNotResearchableCosts, addNotResearchableRequirements,
                addInResearch, addComplete, checkResearchType);
    QARN_STORED_WITH(researchTypeID, Id(QarnDataType::ResearchType));
    QARN_STORED(usedObject);
    QARN_MEANS(addResearchable, "Research items that can be researched now count.");
    QARN_MEANS(addNotResearchableLimit,
               "Also counts research items that the tree's limit keeps from being researched.");
    QARN_MEANS(addNotResearchableCosts, "Research items whose costs cannot be paid count.");
    QARN_MEANS(addNotResearchableRequirements, "Research items whose requirements are not met count.");
    QARN_MEANS(addInResearch, "Research items being researched count.");
    QARN_MEANS(addComplete, "Research items that are finished count.");
    QARN_MEANS(checkResearchType, "Only trees of the research types `researchTypeID` count; off, any tree.");
    QARN_MEANS(researchTypeID, "With `checkResearchType`, the research types looked in.");
    QARN_MEANS(usedObject,
               "The combatants tested; `next` follows when any has a research item in one of the states that count.");
}

QARN_CLASS(ProgressResearchStep, InstantStep) {
    QARN_STORED(scope, useSubTypes);
    QARN_STORED_WITH(researchTypeID, Id(QarnDataType::ResearchType));
    QARN_STORED_WITH(researchTreeID, Id(QarnDataType::ResearchTree));
    // The index has meaning only inside one tree, so it is tied to the tree field by name. The
    // string must stay equal to that field's name if the field is renamed.
    QARN_STORED_WITH(researchItem, SubId(QarnDataType::ResearchTree, "researchTreeID"));
    QARN_STORED(duration, resetProgress, progress, usedObject);
    QARN_MEANS(scope, "Which research progresses: every tree, the trees of a type, one tree, or one item of a tree.");
    QARN_MEANS(useSubTypes, "With the type `scope`, the trees of the type's sub-types too.");
    QARN_MEANS(researchTypeID, "With the type `scope`, the research type whose trees progress.");
    QARN_MEANS(researchTreeID, "With the tree or item `scope`, the research tree.");
    QARN_MEANS(researchItem, "With the item `scope`, the index of the item in the tree.");
    QARN_MEANS(
        duration,
        "Which items progress: those researched by hand, by time, or (none) either; only items being researched move.");
    QARN_MEANS(
        resetProgress,
        "Sets the progress back to the start, cancelling what is being researched, in place of adding `progress`.");
    QARN_MEANS(progress, "Without `resetProgress`, the progress added; an item that reaches its duration is finished.");
    QARN_MEANS(usedObject, "The combatants whose research progresses.");
}

// No check for trees already held is made here: `multiAdd` goes along to the combatant's research,
// which acts on it.
void AddResearchTreeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto research = combatant->Research();
        if (useType) {
            research->AddType(researchTypeID, useSubTypes, multiAdd, showNotification, showConsole);
        } else {
            research->AddTree(researchTreeID, multiAdd, showNotification, showConsole);
        }
    }
}

// Counterpart of `multiAdd`: a tree that was added three times needs three runs with `removeAll`
// off, or one run with it on.
void RemoveResearchTreeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto research = combatant->Research();
        if (useType) {
            research->RemoveType(researchTypeID, useSubTypes, removeAll, showNotification, showConsole);
        } else {
            research->RemoveTree(researchTreeID, removeAll, showNotification, showConsole);
        }
    }
}

// One matching combatant is enough, and the rest are then not looked at. With no combatants the
// answer is false, as it is when `checkResearchType` is on and the type list is empty.
bool HasResearchStep::Holds(Ref<BaseEvent> event) {
    // The flags are matched by position, not by name. All are bools, so a swapped pair would still
    // compile and count the wrong states.
    const ResearchStateFilter filter{addResearchable,         addNotResearchableLimit,
                                     addNotResearchableCosts, addNotResearchableRequirements,
                                     addInResearch,           addComplete};
    // -1 stands for any type. Wrapping it in a list lets both cases share the test below: off
    // gives {-1} and one question per combatant, on with {2, 5} asks about type 2 and type 5.
    const List<int> types = checkResearchType ? researchTypeID : List<int>{-1};
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto research = combatant->Research();
        if (types.Any([&](int type) { return research->HasType(/*checkParent=*/false, type, filter); })) {
            return true;
        }
    }
    return false;
}

void ProgressResearchStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // Read inside the loop, so the amount is worked out anew for each combatant, then shared
        // by all that combatant's trees or items. It is read even with `resetProgress`, where
        // `Change` leaves it unused.
        const float add = progress->GetValue(event);
        auto research = combatant->Research();
        switch (scope) {
            case ResearchSelection::All:
                for (auto tree : research->GetAllTrees()) {
                    Change(tree, add);
                }
                break;
            case ResearchSelection::ResearchType:
                for (auto tree : research->GetTreesByType(researchTypeID, useSubTypes)) {
                    Change(tree, add);
                }
                break;
            // The lookup gives a sequence, not one tree, since `multiAdd` lets a combatant hold
            // the same tree several times. Each tree returned is changed, and an empty result
            // changes nothing.
            case ResearchSelection::ResearchTree:
                for (auto tree : research->GetTree(researchTreeID)) {
                    Change(tree, add);
                }
                break;
            case ResearchSelection::ResearchItem:
                for (auto item : research->GetItem(researchTreeID, researchItem)) {
                    Change(item, add);
                }
                break;
        }
    }
}

// A template because `Apply` passes both trees and items; either type must offer all six calls
// below under the same names. For example, `Time` without `resetProgress` and an `add` of 2.5 ends
// in `TimeProgress(2.5)`. It can be defined in this source file because it is private and used
// just here.
template <class Researched>
void ProgressResearchStep::Change(Ref<Researched> researched, float add) {
    switch (duration) {
        case ResearchItemDuration::None:
            // `None` means no restriction by kind, not that nothing happens.
            resetProgress ? researched->ResetProgress() : researched->Progress(add);
            break;
        case ResearchItemDuration::Manual:
            resetProgress ? researched->ResetManualProgress() : researched->ManualProgress(add);
            break;
        case ResearchItemDuration::Time:
            resetProgress ? researched->ResetTimeProgress() : researched->TimeProgress(add);
            break;
    }
}

}  // namespace QarnFramework::Events::Steps
