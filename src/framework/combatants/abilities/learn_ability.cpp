/*
 * Gives and takes abilities and ability trees according to a combatant's level.
 * `LearnAbilitySetting` walks its shared developments, its own abilities and its trees, in that
 * order, and each entry decides for itself whether its level condition holds. `Init` catches up on
 * everything at or below the present level, `Learn` handles the one level just reached and
 * collects text for it, and `Forget` takes back at a class change or on request. What was learned
 * is kept by the combatant or its group; the entries hold settings only.
 */
#include "framework/combatants/abilities/learn_ability.h"

#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_developments_settings.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(LearnAbilityTree, BaseData) {
    // An index into the registry of ability trees; `LearnedTree` turns one outside the registry
    // into no tree.
    QARN_STORED_WITH(abilityTreeID, Id(QarnDataType::AbilityTree));
    QARN_STORED(atLevel, classLevel, showConsole, classChangeForget, classChangeLearn);
    QARN_MEANS(abilityTreeID, "The ability tree the combatant gains access to.");
    QARN_MEANS(atLevel,
               "The level at which the tree is gained: on reaching it, or at once when the combatant starts or "
               "changes class at that level or higher.");
    QARN_MEANS(classLevel, "`atLevel` counts the combatant's class level; off, its own level.");
    QARN_MEANS(showConsole, "Gaining or losing the tree writes a line in the console.");
    QARN_MEANS(classChangeForget, "Access to the tree is taken away again when the combatant changes class.");
    QARN_MEANS(classChangeLearn,
               "A class change gives the tree at once, when the level is reached; off, a class change leaves it out.");
}

QARN_CLASS(LearnAbilitySetting, BaseData) {
    QARN_STORED_WITH(abilityDevelopmentID, Id(QarnDataType::AbilityDevelopment));
    // A list of type ids that stands on its own: these are offered even when the entries of
    // `atLevel` contain no ability of them.
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED(atLevel, abilityTree, findTypesAbilityDevelopment, findTypesAbility, findTypesAbilityTree);
    QARN_MEANS(abilityDevelopmentID, "Shared ability developments whose abilities are learned as well as `atLevel`'s.");
    QARN_MEANS(abilityType,
               "Ability types that the combatant's ability type lists offer whether or not it has an ability of "
               "them.");
    QARN_MEANS(atLevel, "The abilities learned, each at its level.");
    QARN_MEANS(abilityTree, "The ability trees made accessible, each at its level.");
    QARN_MEANS(findTypesAbilityDevelopment,
               "The types of the abilities in `abilityDevelopmentID` are offered too, before they are learned.");
    QARN_MEANS(findTypesAbility, "The types of the abilities in `atLevel` are offered too, before they are learned.");
    QARN_MEANS(findTypesAbilityTree, "The types of the abilities in the trees of `abilityTree` are offered too.");
}

QARN_CLASS(LearnAbility, BaseData) {
    QARN_STORED(atLevel, classLevel, ability, isGroupAbility, showNotification, showConsole, classChangeForget,
                classChangeLearn);
    QARN_MEANS(atLevel,
               "The level at which the ability is learned: on reaching it, or at once when the combatant starts or "
               "changes class at that level or higher.");
    QARN_MEANS(classLevel, "`atLevel` counts the combatant's class level; off, its own level.");
    QARN_MEANS(ability, "The ability and the level it is learned at.");
    QARN_MEANS(isGroupAbility, "The ability is learned by the combatant's group; off, by the combatant itself.");
    QARN_MEANS(showNotification, "Learning or forgetting it shows a notification.");
    QARN_MEANS(showConsole, "Learning or forgetting it writes a line in the console.");
    QARN_MEANS(classChangeForget, "The ability is forgotten again when the combatant changes class.");
    QARN_MEANS(
        classChangeLearn,
        "A class change teaches the ability at once, when the level is reached; off, a class change leaves it out.");
}

QARN_CLASS(AbilityDevelopment, BaseIndexData) {
    QARN_STORED(name, atLevel);
    QARN_MEANS(name, "Names the development in the project's lists; the player never sees it.");
    QARN_MEANS(atLevel,
               "The abilities learnt, each at its level, by every combatant and class whose own development names "
               "this one.");
}

namespace {

int LearningLevel(Ref<Combatant> combatant, bool classLevel) {
    // The two levels are independent: for a combatant at level 12 whose class is at level 3, an
    // entry at level 5 is met by the combatant's own level and not by the class level.
    return classLevel ? combatant->Class()->Level() : combatant->Status()->Level();
}

/// Whether an entry takes part in an initialisation or a forgetting: a class change may leave it out.
bool LearningTakesPart(bool isClassChange, bool onClassChange) {
    // The entry's switch matters only during a class change. With it off, a plain call still takes
    // part and a class change does not.
    return !isClassChange || onClassChange;
}

void AppendLearnedLine(std::string& text, const std::string& line) {
    // An empty line is dropped so that entries with nothing to say leave no gap, and the break
    // goes in front of later lines only, so the text neither starts nor ends with one.
    if (!line.empty()) {
        text += text.empty() ? line : "\n" + line;
    }
}

Ref<AbilityTree> LearnedTree(int treeID) {
    auto trees = Qarn::AbilityTrees();
    // Negative ids and ids past the end give a null reference, which callers must test.
    return treeID >= 0 && treeID < trees->Count() ? trees->Get(treeID) : Ref<AbilityTree>();
}

}  // namespace

// One ability

void LearnAbility::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data may name the ability by a plain `abilityID` instead of a stored selection. This runs
    // after the base has read the fields, so the selection built here replaces the one from there;
    // a missing `abilityLevel` counts as 1.
    if (auto id = data->Find<int>("abilityID")) {
        ability = Make<AbilitySelection>();
        ability->abilityID = *id;
        ability->level = data->GetOr("abilityLevel", 1);
    }
}

void LearnAbility::Init(Ref<Combatant> combatant, bool isClassChange) {
    // At or above, not equal: a combatant that starts at level 7 gets the entries for levels 1 to
    // 7 in one pass. No text is collected, unlike in `Learn`.
    if (LearningTakesPart(isClassChange, classChangeLearn) && LearningLevel(combatant, classLevel) >= atLevel) {
        ability->Learn(combatant, isGroupAbility, showNotification, showConsole);
    }
}

void LearnAbility::Forget(Ref<Combatant> combatant, bool isClassChange) {
    // The level test leaves alone an ability this entry has not reached yet, such as one gained
    // elsewhere at level 3 while the entry stands at 10. The level is read at the time of the
    // call, so with `classLevel` it is that of the class the combatant has at that moment.
    if (LearningTakesPart(isClassChange, classChangeForget) && LearningLevel(combatant, classLevel) >= atLevel) {
        ability->Forget(combatant, isGroupAbility, showNotification, showConsole);
    }
}

void LearnAbility::Learn(Ref<Combatant> combatant, std::string& text) {
    // Equal, not at or above, so a level already passed does not teach again. The caller therefore
    // has to call once for each level: going from 4 to 6 with a single call at 6 skips the entries
    // for 5. The access call comes second, so nothing is learned at another level, and when it
    // returns false no line is added.
    if (LearningLevel(combatant, classLevel) != atLevel ||
        !Qarn::Access()->Combatant()->LearnAbility(combatant, isGroupAbility, ability->abilityID, ability->level,
                                                   showNotification, showConsole)) {
        return;
    }
    auto texts = Qarn::BattleEnd()->levelUp;
    if (isGroupAbility) {
        // The text is made from the instance now held, which has to be looked up where it was put:
        // with the group or with the combatant. A combatant without a group, or a lookup that
        // finds nothing, ends as an empty string, which adds no line.
        auto learned = combatant->HasGroup() ? combatant->Group()->Abilities()->GetLearned(ability->abilityID)
                                             : Ref<AbilityShortcut>();
        AppendLearnedLine(text, learned ? texts->GetGroupAbilityText(combatant, learned) : std::string());
    } else {
        auto learned = combatant->Abilities()->GetLearned(ability->abilityID);
        AppendLearnedLine(text, learned ? texts->GetAbilityText(combatant, learned) : std::string());
    }
}

void LearnAbility::GetAbilityType(int parentType, List<int>& list, UseableIn useIn) {
    ability->AddAbilityType(parentType, list, useIn);
}

// One tree

void LearnAbilityTree::Init(Ref<Combatant> combatant, bool isClassChange) {
    if (LearningTakesPart(isClassChange, classChangeLearn) && LearningLevel(combatant, classLevel) >= atLevel) {
        // Unlike an ability, access to a tree is always the combatant's own; there is no group
        // variant.
        combatant->Abilities()->LearnTreeAccess(abilityTreeID, showConsole);
    }
}

void LearnAbilityTree::Forget(Ref<Combatant> combatant, bool isClassChange) {
    // The same level test as for abilities, so access gained in another way before `atLevel` is
    // left in place.
    if (LearningTakesPart(isClassChange, classChangeForget) && LearningLevel(combatant, classLevel) >= atLevel) {
        combatant->Abilities()->ForgetTreeAccess(abilityTreeID, showConsole);
    }
}

void LearnAbilityTree::Learn(Ref<Combatant> combatant, std::string& text) {
    // The order matters: `LearnTreeAccess` grants the access and is reached only at the exact
    // level. Its result then decides whether the level-up text gets a line.
    if (LearningLevel(combatant, classLevel) == atLevel &&
        combatant->Abilities()->LearnTreeAccess(abilityTreeID, showConsole)) {
        AppendLearnedLine(text, Qarn::BattleEnd()->levelUp->GetAbilityTreeText(combatant, abilityTreeID));
    }
}

void LearnAbilityTree::GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn) {
    // An id without a tree adds no types.
    if (auto tree = LearnedTree(abilityTreeID)) {
        tree->GetAbilityTypes(parentType, list, useIn);
    }
}

// Shared lists

void AbilityDevelopment::Init(Ref<Combatant> combatant, bool isClassChange) {
    // The entries belong to the development and are shared by all who name it, so they must not
    // keep anything about the combatant they are called for.
    for (auto entry : atLevel) {
        entry->Init(combatant, isClassChange);
    }
}

void AbilityDevelopment::Forget(Ref<Combatant> combatant, bool isClassChange) {
    for (auto entry : atLevel) {
        entry->Forget(combatant, isClassChange);
    }
}

void AbilityDevelopment::Learn(Ref<Combatant> combatant, std::string& text) {
    // Every entry tests its own level, so most calls pass through without effect; those that do
    // teach add their lines to `text` in list order.
    for (auto entry : atLevel) {
        entry->Learn(combatant, text);
    }
}

void AbilityDevelopment::GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn) {
    // No level test here: the types of abilities still to be learned are included.
    for (auto entry : atLevel) {
        entry->GetAbilityType(parentType, list, useIn);
    }
}

// Everything a combatant or a class learns by level

List<Ref<AbilityDevelopment>> LearnAbilitySetting::Developments() {
    // Built anew on each call from the ids, in their order. Ids outside the registry are skipped,
    // while an id listed twice yields its development twice.
    List<Ref<AbilityDevelopment>> developments;
    auto registry = Qarn::AbilityDevelopments();
    for (int id : abilityDevelopmentID) {
        if (id >= 0 && id < registry->Count()) {
            developments.Add(registry->Get(id));
        }
    }
    return developments;
}

void LearnAbilitySetting::Init(Ref<Combatant> combatant, bool isClassChange) {
    // Shared developments come before the setting's own entries, so an ability named in both is
    // first taught by the shared one.
    for (auto development : Developments()) {
        development->Init(combatant, isClassChange);
    }
    for (auto entry : atLevel) {
        entry->Init(combatant, isClassChange);
    }
    for (auto entry : abilityTree) {
        entry->Init(combatant, isClassChange);
    }
}

void LearnAbilitySetting::Forget(Ref<Combatant> combatant, bool isClassChange) {
    // The same order as in `Init`, not the reverse. Every entry tests its own `classChangeForget`,
    // so one class change can take some abilities and leave others.
    for (auto development : Developments()) {
        development->Forget(combatant, isClassChange);
    }
    for (auto entry : atLevel) {
        entry->Forget(combatant, isClassChange);
    }
    for (auto entry : abilityTree) {
        entry->Forget(combatant, isClassChange);
    }
}

std::string LearnAbilitySetting::Learn(Ref<Combatant> combatant) {
    // Passed by reference through all three groups, so their lines form one text: shared
    // developments first, then own abilities, then trees. It stays empty when this level teaches
    // nothing, which a caller can test before showing it.
    std::string text;
    for (auto development : Developments()) {
        development->Learn(combatant, text);
    }
    for (auto entry : atLevel) {
        entry->Learn(combatant, text);
    }
    for (auto entry : abilityTree) {
        entry->Learn(combatant, text);
    }
    return text;
}

void LearnAbilitySetting::GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn) {
    auto types = Qarn::AbilityTypes();
    for (int typeID : abilityType) {
        // The range test must come before `Get`. A type already in the list is skipped, so calling
        // this for several settings with the same list does not repeat the types named here.
        if (typeID >= 0 && typeID < types->Count() && !list.Contains(typeID)) {
            types->Get(typeID)->AddTypeToList(parentType, list);
        }
    }
    // The three switches are independent of each other and of the fixed types above: with all of
    // them off, just the types in `abilityType` are offered.
    if (findTypesAbilityDevelopment) {
        for (auto development : Developments()) {
            development->GetAbilityTypes(parentType, list, useIn);
        }
    }
    if (findTypesAbility) {
        for (auto entry : atLevel) {
            entry->GetAbilityType(parentType, list, useIn);
        }
    }
    if (findTypesAbilityTree) {
        for (auto entry : abilityTree) {
            // Asks the tree itself, whether or not `atLevel` has been reached, so its types can
            // show up before the combatant has access.
            entry->GetAbilityTypes(parentType, list, useIn);
        }
    }
}

}  // namespace QarnFramework
