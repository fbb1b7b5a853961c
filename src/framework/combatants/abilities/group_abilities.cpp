/*
 * Keeps the abilities a group shares in two views, a list and a table by ability id, and announces
 * every change to them. The public `Learn` overloads meet in the private one, which either holds a
 * new instance or changes the level of the held one, then shows messages, fires the change handler
 * and offers the ability to shortcut slots. `Forget` undoes the holding and the status
 * registration. Loading fills the two views directly, without messages or events. The console
 * class at the end prints the lines for learning and forgetting.
 */
#include "framework/combatants/abilities/group_abilities.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/combatant_names_display.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/messages/notifications.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(ConsoleTextGroupLearning, BaseConsoleText) {}

QARN_CLASS(GroupAbilities, Managed) {
    QARN_HOLDS(owner, learned, learnedByID, changedHandler);
}

void GroupAbilities::Clear() {
    // Below any game time, so the first stamp after a clear can be 0 itself.
    lastTimestamp = -1;
    learned.Clear();
    learnedByID.Clear();
    addedAbilities.Clear();
    addedAbilityIDs.clear();
}

// Looking up

bool GroupAbilities::HasLearned(int id, int lvl) {
    // The level is a minimum: an instance at level 3 answers yes for 1, 2 and 3, and no for 4. An
    // ability that is not held gives an empty list and so no.
    return LearnedOf(id).Any([&](const Ref<AbilityShortcut>& ability) { return ability->Level() >= lvl; });
}

Ref<AbilityShortcut> GroupAbilities::GetLearned(int id) {
    const auto& held = LearnedOf(id);
    // Returned by value, so the caller's reference stays good after `Release` has taken the
    // instance out of the table; `Forget` relies on this.
    return held.IsEmpty() ? Ref<AbilityShortcut>() : held[0];
}

void GroupAbilities::Hold(Ref<AbilityShortcut> ability) {
    learned.Add(ability);
    learnedByID[ability->ID()].Add(ability);
}

void GroupAbilities::Release(Ref<AbilityShortcut> ability) {
    // The table is touched only when the list really held the instance; otherwise `[]` would
    // create an entry for an id that was never learned. The last removal leaves an empty list
    // under the id, which the lookups treat like a missing one.
    if (learned.Remove(ability)) {
        learnedByID[ability->ID()].Remove(ability);
    }
}

const List<Ref<AbilityShortcut>>& GroupAbilities::LearnedOf(int id) const {
    // Static, because the method returns a reference and an empty list made here would be gone by
    // the time the caller reads it.
    static const List<Ref<AbilityShortcut>> kNone;
    const auto* held = learnedByID.Find(id);
    return held ? *held : kNone;
}

Ref<AbilityShortcut> GroupAbilities::Get(const std::string& guid) {
    return learned.Get(guid);
}

const List<Ref<AbilityShortcut>>& GroupAbilities::GetAbilities() {
    return learned.Values();
}

// The clock: a stamp is never earlier than the one handed out before it.
void GroupAbilities::SetTimestamp(Ref<ITimestamp> shortcut) {
    auto game = Qarn::Game();
    // Without a running game the clock starts from 0, and the step below still separates the
    // stamps: the first is 0, the next 0.01.
    float time = game ? game->GameTime() : 0;
    // Catches both a second stamp in the same frame and a game time that lies behind the clock.
    // With the last stamp at 12.5 and the game time at 12.5, the new stamp is 12.51; a third in
    // that frame gets 12.52.
    if (time <= lastTimestamp) {
        time = lastTimestamp + 0.01f;
    }
    lastTimestamp = time;
    shortcut->SetTimestamp(time);
}

// Learning and forgetting

bool GroupAbilities::Learn(int id, int level, bool showNotification, bool showConsole) {
    // This overload can only raise: asking for level 2 while level 3 is held returns false before
    // anything is made or shown.
    if (HasLearned(id, level)) {
        return false;
    }
    return Learn(Make<AbilityShortcut>(id, level, AbilityState::Group), id, level, showNotification, showConsole);
}

bool GroupAbilities::Learn(Ref<AbilityShortcut> ability, bool showNotification, bool showConsole) {
    // Rejects an instance the group already holds, but does not compare levels: another shortcut
    // of a held ability goes on, and at level 2 it lowers a held level 3 to 2.
    if (!ability || learned.Contains(ability->GUID())) {
        return false;
    }
    return Learn(As<AbilityShortcut>(ability->GetCopy(1)), ability->ID(), ability->Level(), showNotification,
                 showConsole);
}

// A held instance of the id takes the new level in place, lower or higher; otherwise `made` is the new one.
bool GroupAbilities::Learn(Ref<AbilityShortcut> made, int id, int level, bool showNotification, bool showConsole) {
    auto leader = owner->Leader();
    auto held = GetLearned(id);
    // New to the group. The state, use count and timestamp are set before the instance enters the
    // list, so whoever finds it there sees it complete. `CheckAddNew` belongs to this branch
    // alone, since a level change is not an addition.
    if (!held) {
        held = made;
        held->SetState(AbilityState::Group);
        held->ResetUseCount(leader, UseCountResetType::All);
        SetTimestamp(held);
        Hold(held);
        CheckAddNew(held);
        held->RegisterStatusChanges(owner->BattleLeader());
        held->UseAddEvent(leader);
    } else {
        // Read before the level changes, so that the effects removed further down are those of the
        // old level.
        auto oldPassive = held->GetPassiveLevel();
        held->SetLevel(level);
        held->SetUseLevel(level);
        MarkNewContent::Ability()->MarkEachChange(held);
        held->UseAddEvent(leader);
        if (oldPassive) {
            // The passive level's automatic effects sit on each member, not on the group, so every
            // member has to be visited.
            for (auto member : owner->GetGroup()) {
                oldPassive->autoEffects->RemoveEffects(member, held);
            }
        }
    }
    auto setting = held->Setting();
    if (showNotification && setting) {
        // The ability's own notification wins only if its switch is on and one is set; otherwise
        // the general one is used. If that is missing too, nothing is shown.
        auto notification = setting->ownNotifications && setting->groupAbilityLearned
                                ? setting->groupAbilityLearned
                                : Qarn::InventorySettings()->notifications->groupAbilityLearned;
        if (notification) {
            notification->Show(leader, held);
        }
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayLearning && setting) {
        auto text = setting->ownConsoleGroupLearning && setting->consoleGroupLearning ? setting->consoleGroupLearning
                                                                                      : console->learnGroupAbility;
        text->PrintLearnRange(owner->GetBattle(), held);
    }
    FireChanged();
    // Runs for a level change as well as for a new ability, and after the handlers have been told.
    AutoAddShortcut(held);
    return true;
}

bool GroupAbilities::Forget(int id, bool showNotification, bool showConsole) {
    auto held = GetLearned(id);
    if (!held) {
        return false;
    }
    auto leader = owner->Leader();
    // Taken out before the remove event, the messages and the handlers, so that whatever they look
    // up no longer finds the ability; `held` keeps the instance usable for them.
    Release(held);
    held->UnregisterStatusChanges(owner->BattleLeader());
    held->UseRemoveEvent(leader);
    auto setting = held->Setting();
    if (showNotification && setting) {
        auto notification = setting->ownNotifications && setting->groupAbilityForgotten
                                ? setting->groupAbilityForgotten
                                : Qarn::InventorySettings()->notifications->groupAbilityForgotten;
        if (notification) {
            notification->Show(leader, held);
        }
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayForgetting && setting) {
        auto text = setting->ownConsoleGroupForgetting && setting->consoleGroupForgetting
                        ? setting->consoleGroupForgetting
                        : console->forgetGroupAbility;
        text->PrintForgetRange(owner->GetBattle(), held);
    }
    FireChanged();
    return true;
}

void GroupAbilities::CheckAddNew(Ref<AbilityShortcut> ability) {
    auto rule = MarkNewContent::Ability();
    // `insert` reports whether the id was new. The first time, it is noted for the save and marked
    // as a first addition; learning it again after forgetting takes the other branch, because
    // `Forget` leaves the id noted.
    if (!addedAbilityIDs.insert(ability->ID()).second) {
        rule->MarkEachAdd(ability);
    } else {
        addedAbilities.Add(ability->ID());
        rule->MarkFirstAdd(ability);
    }
}

void GroupAbilities::AutoAddShortcut(Ref<AbilityShortcut> ability) {
    for (auto member : owner->GetGroup()) {
        if (auto slots = member->Shortcuts()) {
            slots->AutoAdd(member, ability);
        }
        // The group's slots are offered the ability once for each member, with that member passed
        // along.
        if (member->HasGroup() && member->Group()->Shortcuts()) {
            member->Group()->Shortcuts()->AutoAdd(member, ability);
        }
    }
}

void GroupAbilities::FireChanged() {
    changedHandler(owner);
}

// Use counts and the leader's bonuses

void GroupAbilities::ResetUseCounts(UseCountResetType resetType) {
    auto leader = owner->Leader();
    for (auto ability : learned.Values()) {
        ability->ResetUseCount(leader, resetType);
    }
}

void GroupAbilities::ChangeUseCounts(int change, FormulaOperator floatOperator) {
    for (auto ability : learned.Values()) {
        ability->ChangeUseCount(change, floatOperator);
    }
}

// Moves the status registrations from one combatant to the other. Either may be null, as when a
// group gets its first leader or loses its last; the old one is dropped first, so passing the same
// combatant twice ends registered.
void GroupAbilities::LeaderChanged(Ref<Combatant> oldLeader, Ref<Combatant> newLeader) {
    for (auto ability : learned.Values()) {
        if (oldLeader) {
            ability->UnregisterStatusChanges(oldLeader);
        }
        if (newLeader) {
            ability->RegisterStatusChanges(newLeader);
        }
    }
}

// Save data

Ref<DataObject> GroupAbilities::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("lastTimestamp", lastTimestamp);
    List<Ref<DataObject>> saved;
    for (auto ability : learned.Values()) {
        saved.Add(ability->SaveGame());
    }
    data->Set("learned", saved);
    if (!addedAbilities.IsEmpty()) {
        data->Set("addedAbilities", addedAbilities);
    }
    return data;
}

void GroupAbilities::LoadGame(Ref<DataObject> data) {
    // Comes before the null check, so loading without data leaves an empty group rather than the
    // previous abilities.
    Clear();
    if (!data) {
        return;
    }
    data->Get("lastTimestamp", lastTimestamp);
    data->Get("addedAbilities", addedAbilities);
    // The save holds just the ordered list; the set is rebuilt from it so that `CheckAddNew` still
    // recognises ids from before the save.
    for (const int id : addedAbilities) {
        addedAbilityIDs.insert(id);
    }
    const int count = Qarn::Abilities()->Count();
    auto leader = owner->BattleLeader();
    for (auto entry : data->GetFileArray("learned")) {
        if (!entry) {
            continue;
        }
        auto ability = Make<AbilityShortcut>();
        ability->LoadGame(entry);
        // Drops saved abilities whose id the registry does not have: with 5 abilities, ids 0 to 4
        // are kept.
        if (ability->ID() < 0 || ability->ID() >= count) {
            continue;
        }
        ability->SetState(AbilityState::Group);
        Hold(ability);
        if (leader) {
            ability->RegisterStatusChanges(leader);
        }
    }
}

// Console lines of group learning

void ConsoleTextGroupLearning::PrintLearnRange(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content) {
    auto range = Qarn::ConsoleSettings()->learningRange;
    // One owner in range is enough, and the line then names all owners, including those out of
    // range.
    if (CanPrint() && owners.Any([&](const Ref<Combatant>& combatant) { return range->InRange(combatant); })) {
        PrintNoRange(owners, content, /*isLearning=*/true);
    }
}

void ConsoleTextGroupLearning::PrintForgetRange(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content) {
    auto range = Qarn::ConsoleSettings()->forgettingRange;
    if (CanPrint() && owners.Any([&](const Ref<Combatant>& combatant) { return range->InRange(combatant); })) {
        PrintNoRange(owners, content, /*isLearning=*/false);
    }
}

void ConsoleTextGroupLearning::PrintNoRange(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content,
                                            bool isLearning) {
    // Checked again because this method is public and can be called without the range methods.
    if (!CanPrint()) {
        return;
    }
    auto settings = Qarn::ConsoleSettings();
    const bool own = isLearning ? settings->ownLearningGroupNames : settings->ownForgettingGroupNames;
    auto names = own ? (isLearning ? settings->learningGroupNames : settings->forgettingGroupNames)
                     : Qarn::TextDisplaySettings()->combatantNameList;
    // The names go in first; the content codes are then replaced in the line that already contains
    // them.
    std::string line = Text::Replace(Pattern(), "%un", names->GetNames(owners));
    AddLine(ReplaceContentCodes(line, "", content), owners);
}

}  // namespace QarnFramework
