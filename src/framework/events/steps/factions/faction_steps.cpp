/*
 * Runs the event steps that move groups between factions, shift the sympathy of one faction for
 * another, and test membership, sympathy or enmity. Combatants are selected from the event through
 * a setting, and their groups give the faction IDs, where a negative ID stands for no faction. The
 * two sympathy steps take each side either from combatants or from a fixed ID, chosen by a flag
 * per side. SetData runs the base first and then reads the key names of older data. Apply makes
 * the changes, and Holds gives the answer that decides the exit.
 */
#include "framework/events/steps/factions/faction_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/factions/faction_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeFactionStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_MEANS(usedObject, "The combatants whose groups change faction; a group without a faction keeps none.");
    QARN_MEANS(factionID, "The faction the groups belong to from now on.");
}

QARN_CLASS(CheckFactionStep, ConditionStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_MEANS(usedObject, "The combatants tested, by the first one's group.");
    QARN_MEANS(factionID, "The faction the first combatant's group must belong to.");
}

QARN_CLASS(ChangeFactionSympathyStep, InstantStep) {
    QARN_STORED(useActor, usedObject);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(useActor2, usedObject2);
    QARN_STORED_WITH(factionID2, Id(QarnDataType::Faction));
    QARN_STORED(value, op);
    QARN_MEANS(useActor, "The first side is the factions of the groups of `usedObject`, in place of `factionID`.");
    QARN_MEANS(usedObject, "With `useActor`, the combatants whose groups' factions make the first side.");
    QARN_MEANS(factionID, "Without `useActor`, the faction of the first side.");
    QARN_MEANS(useActor2, "The second side is the factions of the groups of `usedObject2`, in place of `factionID2`.");
    QARN_MEANS(usedObject2, "With `useActor2`, the combatants whose groups' factions make the second side.");
    QARN_MEANS(factionID2, "Without `useActor2`, the faction of the second side.");
    QARN_MEANS(value,
               "The amount that goes into the sympathy each faction of the first side has for each of the second.");
    QARN_MEANS(op, "How `value` goes into the sympathy: added, set and so on.");
}

QARN_CLASS(CheckFactionSympathyStep, ConditionStep) {
    QARN_STORED(useActor, usedObject);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(useActor2, usedObject2);
    QARN_STORED_WITH(factionID2, Id(QarnDataType::Faction));
    QARN_STORED(check);
    QARN_MEANS(useActor, "The first faction is that of the first combatant of `usedObject`, in place of `factionID`.");
    QARN_MEANS(usedObject,
               "With `useActor`, the combatant whose group's faction is the first; without a faction the test fails.");
    QARN_MEANS(factionID, "Without `useActor`, the first faction.");
    QARN_MEANS(useActor2,
               "The second faction is that of the first combatant of `usedObject2`, in place of `factionID2`.");
    QARN_MEANS(usedObject2, "With `useActor2`, the combatant whose group's faction is the second.");
    QARN_MEANS(factionID2, "Without `useActor2`, the second faction.");
    QARN_MEANS(check, "How the first faction's sympathy for the second is compared, and with what.");
}

QARN_CLASS(IsEnemyStep, ConditionStep) {
    QARN_STORED(needed, userObject, targetObject);
    QARN_MEANS(
        needed,
        "Whether one pair or every pair of user and target must be enemies; with no pairs, all passes and one fails.");
    QARN_MEANS(userObject, "The combatants whose view counts.");
    QARN_MEANS(targetObject,
               "The combatants tested for being their enemies; `next` follows for enemies, the other exit for allies.");
}

namespace {

/// The faction of the first selected combatant's group; -1 without one.
int FirstFaction(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    // An empty selection yields no combatant, so the null test must come before the group is
    // asked. Only the first combatant counts: with groups of factions 3 and 5 selected in that
    // order, the result is 3.
    auto first = SelectedCombatants(event, selection).GetOr(0);
    return first ? first->Group()->FactionID() : -1;
}

/// The distinct factions of the selected combatants' groups, in order.
List<int> GroupFactions(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<int> factions;
    for (auto combatant : SelectedCombatants(event, selection)) {
        const int faction = combatant->Group()->FactionID();
        // Groups without a faction are left out, so this list never hands a negative ID to its
        // callers. Combatants in factions 2, 2, -1 and 4 give 2 and 4, which means a sympathy
        // change reaches faction 2 once and not once per member.
        if (faction >= 0) {
            factions.AddUnique(faction);
        }
    }
    return factions;
}

/// Older data named the actors under "id" and "id3", and the factions under "id2" and "id4".
void UpgradeFactionPair(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& factionID,
                        Ref<EventObjectSetting>& usedObject2, int& factionID2) {
    UpgradeActorID(data, usedObject);
    data->Get("id2", factionID);
    // The second side is read only when an int is stored under "id3". Otherwise `usedObject2` and
    // `factionID2` keep what they had, even if "id4" is present.
    if (data->Contains<int>("id3")) {
        UpgradeActorID(data, usedObject2, "id3");
        data->Get("id4", factionID2);
    }
}

// Steps with a single faction use the same older names as the first side of a pair.
void UpgradeActorAndFaction(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& factionID) {
    UpgradeActorID(data, usedObject);
    data->Get("id2", factionID);
}

}  // namespace

void ChangeFactionStep::SetData(Ref<DataObject> data) {
    // The base goes first because the upgrade writes into the same fields; in the other order, the
    // base could overwrite what the older names gave.
    InstantStep::SetData(data);
    UpgradeActorAndFaction(data, usedObject, factionID);
}

void ChangeFactionStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto group = combatant->Group();
        // A group outside any faction is skipped, so this step moves groups between factions but
        // gives no group its first one. The test runs per combatant: two selected members of one
        // group both set the same ID, which leaves the group where the first one put it.
        if (group->FactionID() >= 0) {
            group->SetFactionID(factionID);
        }
    }
}

void CheckFactionStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeActorAndFaction(data, usedObject, factionID);
}

bool CheckFactionStep::Holds(Ref<BaseEvent> event) {
    auto first = SelectedCombatants(event, usedObject).GetOr(0);
    // With nobody selected the test fails without asking for a group. Later combatants have no
    // say, so a selection of mixed factions passes or fails by its first entry.
    return first && first->Group()->FactionID() == factionID;
}

void ChangeFactionSympathyStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFactionPair(data, usedObject, factionID, usedObject2, factionID2);
}

// Pairs every faction of the first side with every one of the second, in that direction only:
// sides {1, 2} and {3} give the calls (1, 3) and (2, 3), and none with 3 first. A side drawn from
// combatants may be empty, and then nothing changes.
void ChangeFactionSympathyStep::Apply(Ref<BaseEvent> event) {
    const List<int> first = useActor ? GroupFactions(event, usedObject) : List<int>{factionID};
    const List<int> second = useActor2 ? GroupFactions(event, usedObject2) : List<int>{factionID2};
    auto factions = Qarn::Game()->Faction();
    for (const int one : first) {
        for (const int other : second) {
            // The value is evaluated anew for each pair, so a setting whose result varies can
            // change each pair by a different amount. Moving it ahead of the loops would give all
            // pairs one shared amount.
            factions->ChangeSympathy(one, other, value->GetValue(event), op);
        }
    }
}

void CheckFactionSympathyStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeFactionPair(data, usedObject, factionID, usedObject2, factionID2);
    check->UpgradeEventFloat(data, "check", "value", "value2");
}

bool CheckFactionSympathyStep::Holds(Ref<BaseEvent> event) {
    const int one = useActor ? FirstFaction(event, usedObject) : factionID;
    const int other = useActor2 ? FirstFaction(event, usedObject2) : factionID2;
    // Both IDs must be valid before the sympathy is looked up, and the short circuit keeps the -1
    // of FirstFaction out of GetSympathy. A side without a faction therefore fails the step
    // whatever comparison `check` holds.
    return one >= 0 && other >= 0 && check->Check(Qarn::Game()->Faction()->GetSympathy(one, other), event);
}

std::string IsEnemyStep::GetNextName(int index) {
    // The names follow the exits: 0 for a true result of Holds, 1 for a false one. "Ally" thus
    // also labels the exit of a One test that had no pairs.
    switch (index) {
        case 0:
            return "Enemy";
        case 1:
            return "Ally";
        default:
            return {};
    }
}

bool IsEnemyStep::Holds(Ref<BaseEvent> event) {
    const auto users = SelectedCombatants(event, userObject);
    const auto targets = SelectedCombatants(event, targetObject);
    for (auto user : users) {
        for (auto target : targets) {
            // The user is asked about the target and never the reverse, so the two selections are
            // not interchangeable.
            const bool enemy = user->IsEnemy(target);
            // One is settled by the first enemy, All by the first target that is not one. For a
            // user facing an enemy and then an ally, One returns true at the first pair, while All
            // goes on and returns false at the second.
            if (needed == Needed::One && enemy) {
                return true;
            }
            if (needed == Needed::All && !enemy) {
                return false;
            }
        }
    }
    // No pair settled the matter: One found no enemy and fails, All found no exception and passes.
    return needed == Needed::All;
}

}  // namespace QarnFramework::Events::Steps
