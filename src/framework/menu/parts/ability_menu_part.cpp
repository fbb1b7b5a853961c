/*
 * Lists the abilities of the menu's user, by ability type where types are shown, and uses the one
 * that is chosen or dropped on a combatant. Type entries sit in `typeChoice` with their numbers in
 * `typeAction`, ability entries in `contentChoice` with their shortcuts in `abilities`; each pair
 * shares its indices, and `current` and `current2` point into them. The Create methods rebuild
 * these lists, and methods that notice a change ask for that with MarkRefresh. Cleared new marks
 * travel through a changed flag on the user's abilities, which CheckContentMarks turns into a
 * refresh.
 */
#include "framework/menu/parts/ability_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/parts/part_meanings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(AbilityMenuPart, TypeBrowserMenuPart) {
    QARN_STORED(closeAfter, closeAfterNoReturn, closeAfterAll, useScreenCom, animateUse, defaultAction);
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::AbilityType);
    QARN_STORED(onlyCombatantTypes, display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(startFocused, showAbilityPortraits);
    QARN_STORED_WITH(abilityPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(contentSorter, addAttacks, addCounter, addClass, addActive, addPassive, addTemporary, backButton,
                useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(enableDrag, enableClick, clickCount, enableTooltip, dragInactive, useNewContentLayout, contentLayout,
                newContentLayout, headerTexts, allowLvlChange);
    QARN_STORED_WITH(increaseKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(decreaseKey, Id(QarnDataType::InputKey));
    QARN_STORED(loopLevels, useSubMenu, subMenu, displayLevelPoints, hudPlacement, levelPointsElement);
    QARN_HOLDS(abilities);
    QARN_MEANS(onlyCombatantTypes,
               "With `allTypes` and `showEmptyTypes`, only the ability types the user has are listed, not every type "
               "there is.");
    QARN_MEANS(display, Meaning::kDisplay);
    QARN_MEANS(guiBoxID, "The GUI box that lists the ability types.");
    QARN_MEANS(guiBoxID2, "The GUI box that lists the abilities.");
    QARN_MEANS(startFocused, Meaning::kStartFocused);
    QARN_MEANS(showAbilityPortraits,
               "Each ability entry carries the ability's portrait of type `abilityPortraitTypeID`.");
    QARN_MEANS(abilityPortraitTypeID, "Which of an ability's portraits its entry shows, with `showAbilityPortraits`.");
    QARN_MEANS(addAttacks, "The user's base attacks are listed among the abilities.");
    QARN_MEANS(addCounter, "The user's counter attacks are listed among the abilities.");
    QARN_MEANS(addClass, "The abilities of the user's class are listed.");
    QARN_MEANS(addActive, "Abilities that are used are listed.");
    QARN_MEANS(addPassive, "Passive abilities, which work without being used, are listed.");
    QARN_MEANS(addTemporary,
               "Whether the abilities the user holds only temporarily are listed, left out, or the only ones listed.");
    QARN_MEANS(
        allowLvlChange,
        "The player can change the level at which the selected ability is used with `increaseKey` and `decreaseKey`.");
    QARN_MEANS(increaseKey, "The key that raises the selected ability's use level, with `allowLvlChange`.");
    QARN_MEANS(decreaseKey, "The key that lowers the selected ability's use level, with `allowLvlChange`.");
    Meaning::ShortcutListKeys<Self>(builder);
    QARN_MEANS(loopLevels,
               "With `allowLvlChange`, going past the highest level comes back to 1, and below 1 to the highest; off, "
               "it stops there.");
}

// Older data

void AbilityMenuPart::SetData(Ref<DataObject> data) {
    TypeBrowserMenuPart::SetData(data);
    // An old double-click switch becomes `enableClick`; the number of clicks comes from
    // `clickCount`.
    data->Get("enableDoubleClick", enableClick);
    UpgradeTypeKeys(data);
    UpgradeBackButtons(data, backButton);
    int actionType = 0;
    // Older data kept the default action as a plain number, with its settings beside it in the
    // part's own data. A new setting reads those, and the type is set last so that the number
    // decides it, whatever SetData found.
    if (data->Get("defaultAction", actionType)) {
        defaultAction = Make<MenuActionSetting>();
        defaultAction->SetData(data);
        defaultAction->type = static_cast<MenuActionType>(actionType);
    }
}

// What the screen asks

void AbilityMenuPart::Show(Ref<MenuScreen> owner) {
    BeginShow(owner, StartParentType(), guiBoxID, guiBoxID2);
    // The user is watched before the lists are shown, so that a change from then on is not missed.
    WatchUser(MenuUser());
    TypeBrowserMenuPart::Show();
}

// Moves the watch to the new user and drops the reuse time subscription. The refresh leads to a
// new list, and CreateContentChoices subscribes again if a listed ability needs it.
void AbilityMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    WatchUser(MenuUser());
    SubscribeReuseTime({});
    MarkRefresh();
}

// Passing nothing ends both subscriptions; without that, changes to the user would still reach the
// part after its boxes are closed.
void AbilityMenuPart::Close(bool closeImmediately) {
    WatchUser({});
    SubscribeReuseTime({});
    CloseBoxes(closeImmediately);
}

// The type list

bool AbilityMenuPart::HasType(int type, bool subTypes, bool onlyNew) {
    auto user = MenuUser();
    // The abilities' own HasType takes the sub type flag before the type, the reverse of this
    // method. An int and a bool convert silently, so a swap would still compile.
    return user && user->Abilities()->HasType(subTypes, type, addAttacks, addCounter, addClass, addActive, addPassive,
                                              addTemporary, onlyNew);
}

// Builds the type numbers for the level at `currentParentType`. The lambdas answer for the user
// and capture local variables by reference, so they are valid only during this call.
void AbilityMenuPart::CreateTypeList() {
    typeList.Clear();
    if (auto user = MenuUser()) {
        typeList = TypesOfLevel(
            currentParentType, ListsTypesByParent(),
            {.kind = QarnDataType::AbilityType,
             .count = Qarn::AbilityTypes()->Count(),
             .known =
                 [&](int parent) {
                     return user->Abilities()->GetTypes(parent, showEmptyTypes, addAttacks, addCounter, addClass,
                                                        addActive, addPassive, addTemporary);
                 },
             .holds = [&](int type, bool withSubTypes) { return HasType(type, withSubTypes, /*onlyNew=*/false); },
             .typeAt = [&](int type) { return TypeEntry(type); },
             .only = &overrideTypes,
             .everyTypeWhenEmptyShown = !onlyCombatantTypes});
    }
    AddAllTypesEntry(typeList, currentParentType);
    // Runs last because it has to see the finished list, the all types entry included.
    KeepShownType();
}

// Fills `typeChoice` and `typeAction` in step, so that a box index leads to its type number; -2
// stands for the all types entry. Without a user both stay empty.
void AbilityMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    typeAction.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    CreateTypeList();
    const bool subTypes = ListsTypesByParent();
    auto abilitiesOf = user->Abilities();
    for (int type : typeList) {
        // Both questions are handed over as lambdas for the choice builders to ask. They capture
        // `type` by reference and so hold only within this pass of the loop. For the all types
        // entry the abilities are fetched and tested for being empty, while a real type goes
        // through HasType.
        const auto holdsAny = [&] {
            return type == -2 ? !abilitiesOf
                                     ->GetByType(false, -1, addAttacks, addCounter, addClass, addActive, addPassive,
                                                 addTemporary)
                                     .IsEmpty()
                              : HasType(type, subTypes, /*onlyNew=*/false);
        };
        const auto holdsNew = [&] {
            return type == -2 ? abilitiesOf->HasNewTypes(subTypes, typeList, addAttacks, addCounter, addClass,
                                                         addActive, addPassive, addTemporary)
                              : HasType(type, subTypes, /*onlyNew=*/true);
        };
        typeChoice.Add(type == -2 ? AllTypesChoice(holdsNew, holdsAny)
                                  : TypeChoice(Qarn::AbilityTypes()->Get(type), user, holdsNew, holdsAny));
        typeAction.Add(type);
    }
    // Gets both lists, so that the back entry keeps them in step.
    AddTypeBackEntry(typeChoice, typeAction);
}

// The ability list

void AbilityMenuPart::CollectContent(List<Ref<AbilityShortcut>>& list) {
    // The user is not checked here; the caller must have made sure there is one, as
    // CreateContentChoices does.
    auto abilitiesOf = MenuUser()->Abilities();
    auto collect = [&](int type) {
        abilitiesOf->GetByType(list, mergeSubTypes, type, addAttacks, addCounter, addClass, addActive, addPassive,
                               addTemporary);
    };
    switch (typeDisplay) {
        case MenuTypeDisplay::None:
            // With no type list to pick from, `tmpTypeID` alone decides, and at -1 nothing is
            // listed.
            if (tmpTypeID != -1) {
                collect(tmpTypeID);
            }
            break;
        case MenuTypeDisplay::GUIBox:
        case MenuTypeDisplay::Tabs:
            // The current type entry counts first: with `typeAction` {3, 5} and `current` 1, type
            // 5 is collected. A negative entry other than -2 collects nothing. `tmpTypeID` steps
            // in only when `current` is no index of the list.
            if (typeAction.HasIndex(current)) {
                const int action = typeAction[current];
                if (action >= 0 || action == -2) {
                    collect(action);
                }
            } else if (tmpTypeID != -1) {
                collect(tmpTypeID);
            }
            break;
        case MenuTypeDisplay::Merged:
            if (allTypes) {
                collect(-1);
            } else {
                // Goes by `typeList` as it was last built; negative numbers are skipped because
                // they stand for no single ability type.
                for (int type : typeList) {
                    if (type >= 0) {
                        collect(type);
                    }
                }
            }
            break;
    }
}

// Rebuilds the list from scratch: collect, sort, leave out the hidden abilities, add an entry for
// each of the rest, then the back button. Without a user both lists are left empty.
void AbilityMenuPart::CreateContentChoices() {
    abilities.Clear();
    contentChoice.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    // The tabs come first because CollectContent reads `typeAction`, which this call refills.
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    List<Ref<AbilityShortcut>> list;
    CollectContent(list);
    // The sorter works on general shortcuts, so the list is converted here and cast back in the
    // loop.
    List<Ref<IShortcut>> sorted = list.Map([](Ref<AbilityShortcut> ability) { return Ref<IShortcut>(ability); });
    if (!sorted.IsEmpty()) {
        SortingFor(contentSorter)->Sort(user, sorted);
    }
    // One information element is enough to show the level points on abilities that cannot level
    // up; AddChoice applies this.
    const bool information = levelPointsElement.Any(
        [](const Ref<HUDLevelPoints>& element) { return element->type == HUDShortcutValueType::Information; });
    // Reuse times are followed only while a listed ability has one, so an empty list stops following them too.
    const bool watchReuse =
        contentLayout->ContainsReuseTime() || (useNewContentLayout && newContentLayout->ContainsReuseTime());
    if (watchReuse) {
        SubscribeReuseTime({});
    }
    bool reuseTimes = false;
    auto action = EntryAction(defaultAction);
    for (auto shortcut : sorted) {
        auto ability = As<AbilityShortcut>(shortcut);
        // Skipped before either list is touched, so hidden abilities leave no gap in the shared
        // indices. An ability without a setting counts as visible.
        if (!ability || (ability->Setting() && ability->Setting()->hidden)) {
            continue;
        }
        // Once one ability has a reuse time, the rest are no longer asked, as a single
        // subscription to the user covers them all.
        reuseTimes = reuseTimes || (watchReuse && !ability->IsReuseTime(EndAfter::None));
        AddChoice(ability, action, information);
    }
    if (reuseTimes) {
        SubscribeReuseTime(user);
    }
    // Given both lists to keep their indices in step. Other methods test what they take from
    // `abilities`, since a position need not hold an ability.
    backButton->AddButton<Ref<AbilityShortcut>>(contentLayout, contentChoice, abilities);
}

void AbilityMenuPart::AddChoice(Ref<AbilityShortcut> ability, Ref<MenuActionSetting> action, bool information) {
    auto user = MenuUser();
    // Being new matters only with a layout of its own, so otherwise the ability is not asked.
    const bool isNew = useNewContentLayout && ability->IsNewContent();
    auto entry = (isNew ? newContentLayout : contentLayout)->GetChoiceContentForShortcut(ability, user);
    // The reason why the entry cannot be used, or null if there is none; null makes the entry
    // active.
    const char* why = EntryHindrance(ability, action);
    entry->SetActive(why == nullptr);
    TraceEntry(ability, why);
    if (showAbilityPortraits) {
        entry->portrait = ability->GetPortrait(abilityPortraitTypeID);
    }
    entry->isDragable = enableDrag;
    // With clicking off the count is 0, which also keeps clicks from asking for drag data below.
    entry->clickCount = enableClick ? clickCount : 0;
    entry->isTooltip = enableTooltip;
    entry->dragInactive = dragInactive;
    // With `displayLevelPoints` on and no information element, an ability that cannot level up
    // gets no HUD; with one, each ability does.
    const bool showHUD = displayLevelPoints && (information || ability->CanLevelUp());
    // Drag data is attached for tooltips and clicks as well as for dragging: with `enableDrag` and
    // `enableTooltip` off, `enableClick` on and a `clickCount` of 2, the entry still gets it.
    SetEntryDrag(entry, ability, enableDrag || enableTooltip || entry->clickCount > 0, showHUD, hudPlacement,
                 levelPointsElement);
    // These two additions belong together; adding to one list alone would shift each later index.
    abilities.Add(ability);
    contentChoice.Add(entry);
}

// Titles, headers and descriptions

std::string AbilityMenuPart::ContentTitle() {
    return useTitle ? TitleWithType(title, addAllTypeChoice, allTypeButton) : std::string();
}

Ref<HeaderContent> AbilityMenuPart::ContentHeader() {
    return headerTexts->GetContent();
}

Ref<TypeTreeData> AbilityMenuPart::TypeEntry(int type) {
    return Qarn::AbilityTypes()->Get(type);
}

Ref<IContentSimple> AbilityMenuPart::ContentEntryContent(int index) {
    return abilities.GetOr(index);
}

// New marks and the preview

void AbilityMenuPart::UnmarkView() {
    auto user = MenuUser();
    auto rule = MarkNewContent::Ability();
    if (!user || !rule->IsUnmarkView()) {
        return;
    }
    bool unmarked = false;
    // The loop goes on after the first success because each call unmarks its own ability. Only the
    // changed flag is set afterwards, once for the whole list, and the refresh is left to
    // CheckContentMarks.
    for (auto ability : abilities) {
        if (ability && rule->UnmarkView(ability, -1)) {
            unmarked = true;
        }
    }
    if (unmarked) {
        user->Abilities()->SetDataChanged(true);
    }
}

// Unlike the unmarking by view, this asks for the refresh straight away.
void AbilityMenuPart::UnmarkSelection() {
    auto user = MenuUser();
    auto ability = abilities.GetOr(current2);
    if (user && ability && MarkNewContent::Ability()->UnmarkSelection(ability, -1)) {
        user->Abilities()->SetDataChanged(true);
        MarkRefresh();
    }
}

// Clears the flag as it asks for the refresh, so that one change is not answered again on the next
// check.
void AbilityMenuPart::CheckContentMarks() {
    auto user = MenuUser();
    if (user && user->Abilities()->DataChanged()) {
        user->Abilities()->SetDataChanged(false);
        MarkRefresh();
    }
}

void AbilityMenuPart::SetSelectionPreview() {
    ShowUsePreview(abilities.GetOr(current2), enableTooltip);
}

// The boxes' reports

void AbilityMenuPart::TabChanged(int index, Ref<GUIBox> box) {
    ShowTab(index, box);
}

void AbilityMenuPart::ChooseType(int index) {
    AcceptType(index, mergeSubTypes);
}

// `index` has to be valid for `abilities`, as it is used unchecked. `current2` is set first, so
// that whatever asks for the selection during the use finds this entry.
void AbilityMenuPart::ChooseContent(int index) {
    current2 = index;
    AcceptContent(abilities[index], EntryAction(defaultAction), animateUse);
}

void AbilityMenuPart::Cancel(Ref<GUIBox> origin) {
    // Comes before CancelBrowsing, so that marks cleared while browsing ask for their refresh
    // before the level changes.
    CheckContentMarks();
    CancelBrowsing(origin, StartParentType());
}

// Dragging an ability onto a combatant uses it on them.
bool AbilityMenuPart::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    // The order matters: IsShortcut fills `wrapper`, and UseOn, which carries out the use, stands
    // last so that it runs only once the other tests have passed. On a failure the menu is neither
    // refreshed nor closed.
    if (!combatant || !drag || !drag->IsShortcut(wrapper) || !wrapper->UseOn(combatant, animateUse)) {
        return false;
    }
    MarkRefresh();
    CloseAfterUse();
    return true;
}

// Keys

bool AbilityMenuPart::TickLevelKeys(Ref<GUIBox> origin) {
    auto ability = abilities.GetOr(current2);
    // The keys work only in the ability box and with an ability selected; the type box and entries
    // without an ability leave them to the other handlers.
    if (!allowLvlChange || origin != contentBox || !ability) {
        return false;
    }
    int change = 0;
    // If both keys are pressed in the same tick, raising wins.
    if (Qarn::InputKeys()->Get(increaseKey)->GetButton()) {
        change = 1;
    } else if (Qarn::InputKeys()->Get(decreaseKey)->GetButton()) {
        change = -1;
    }
    // A change that ChangeUseLevel turns down counts as no key at all: no sound plays, the list
    // stays as it is and Tick goes on to the other keys.
    if (change == 0 || !ability->ChangeUseLevel(change, loopLevels)) {
        return false;
    }
    origin->Audio()->PlayAbilityLevel();
    // Builds the entries again, as their content and active state were worked out for the former
    // level.
    ShowContents(/*openFocused=*/false);
    return true;
}

// The handlers are tried in order and the first to return true ends the chain, so a level key wins
// over a sub menu or type key on the same button. WatchActionState stands outside the chain and
// runs on each tick.
bool AbilityMenuPart::Tick(Ref<GUIBox> origin) {
    WatchActionState();
    return TickLevelKeys(origin) || TickSubMenuKeys(origin, abilities.GetOr(current2), animateUse) ||
           TickTypeKeys(origin, useTypeKeys, nextTypeKey, prevTypeKey);
}

}  // namespace QarnFramework::Menu::Parts
