/*
 * Runs the dialogue in which the player picks a combatant, and carries out what the pick was for.
 * The Show methods clear the last run, store the purpose and the offered combatants, and normally
 * go on to Open, which shows a box or takes a sole combatant at once. ChoiceSelected and Canceled
 * record the pick in `current` and start closing the box; DoCloseSelection does the work once
 * Closed arrives, except for uses with `keepOpen`, which happen while the box is open. One index
 * finds both a choice and its target, except with a group choice, which stands for all targets.
 */
#include "framework/menu/dialogues/combatant_selection.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/choice_message.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(CombatantChoiceLayout, BaseData) {
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(contentLayout, addHUDElements, useHUD, hudPlacement, informationElement);
    QARN_MEANS(contentLayout, "How each combatant's choice is laid out: name, icon and what else it shows.");
    QARN_MEANS(addHUDElements,
               "Each combatant's choice also shows status elements, from `informationElement` or the HUD `hudID`.");
    QARN_MEANS(
        useHUD,
        "With `addHUDElements`, the elements of the combatant HUD `hudID` are shown instead of `informationElement`.");
    QARN_MEANS(hudID,
               "The combatant HUD whose elements the choices show, with `useHUD`; a HUD of another type shows none.");
    QARN_MEANS(hudPlacement, "Where the status elements stand against the choice's own text.");
    QARN_MEANS(informationElement,
               "The status elements each choice shows, with `addHUDElements` and without `useHUD`.");
}

QARN_CLASS(CombatantSelection, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(name, onlyBattle, onlyAvailable, battleSorted, showHiddenMembers, rememberSelection, autoAcceptOne,
                backButton, backLayout, message, ownCombatantChoice, combatantChoice);
    // What a running selection refers to. Clear empties all of these except `box`, which
    // DoCloseSelection drops.
    QARN_HOLDS(box, choice, targets, menuOrigin, menuItem, shortcut, giveCall, callback, selectionChangedCallback,
               checkCanUse);
    QARN_MEANS(name, "Names the selection in the project's lists; the player never sees it.");
    QARN_MEANS(guiBoxID, "The GUI box the combatants are chosen in.");
    QARN_MEANS(onlyBattle, "Only the battle group's members are offered; off, the whole group.");
    QARN_MEANS(onlyAvailable,
               "Only the combatants that what is used can reach are offered; off, the others show inactive.");
    QARN_MEANS(battleSorted, "Without `onlyBattle`, the whole group is listed with the battle group's members first.");
    QARN_MEANS(showHiddenMembers, "Hidden members of the group are offered too.");
    QARN_MEANS(rememberSelection, "The box opens on the combatant chosen last; off, on the first.");
    QARN_MEANS(autoAcceptOne, "With only one combatant to offer, it is taken without opening the box.");
    QARN_MEANS(backButton, "Adds a back entry, first or last, that cancels the selection.");
    QARN_MEANS(backLayout, "How the back entry is laid out.");
    QARN_MEANS(message, "The text and title of the box; \"%n\" is the name of what is used, \"%d\" its description.");
    QARN_MEANS(
        ownCombatantChoice,
        "The combatants' choices are laid out by `combatantChoice` instead of the text display settings' layout.");
    QARN_MEANS(combatantChoice, "How the combatants' choices are laid out, with `ownCombatantChoice`.");
}

// The layout of a combatant's choice

// Older data had a "complex" choice of HUD elements alone.
void CombatantChoiceLayout::SetData(Ref<DataObject> data) {
    // Loads the stored layout first, so that the old flag can override it. With "complex" set, the
    // layout becomes None and the status elements are all that is left; without it, the loaded
    // values stand.
    BaseData::SetData(data);
    if (data->Get("complex", addHUDElements) && addHUDElements) {
        contentLayout = Make<ContentLayout>(ContentLayoutType::None, ContentLayoutInfoType::None);
    }
}

Ref<ChoiceContent> CombatantChoiceLayout::GetChoiceContent(Ref<Combatant> combatant) const {
    auto content = contentLayout->GetChoiceContentForCombatant(combatant);
    if (addHUDElements && content) {
        // The layout may give no content, so the elements are attached only where there is
        // something to carry them.
        auto hud = Make<CombatantHUDWrapper>(combatant, GetStatusElements());
        hud->placement = hudPlacement;
        content->SetData(hud);
    }
    return content;
}

List<Ref<HUDStatus>> CombatantChoiceLayout::GetStatusElements() const {
    if (!addHUDElements) {
        return {};
    }
    if (!useHUD) {
        return informationElement;
    }
    auto hud = Qarn::HUDs()->Get(hudID);
    // The type is checked before the cast, as `settings` is a combatant HUD's only for that type.
    // Any other type ends as an empty list instead of a bad reference.
    auto combatantHUD =
        hud->type == HUDType::Combatant ? As<UI::CombatantHUDSetting>(hud->settings) : Ref<UI::CombatantHUDSetting>();
    return combatantHUD ? combatantHUD->element : List<Ref<HUDStatus>>();
}

// Opening

// Older data stored the back button as two flags.
void CombatantSelection::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    if (data->Contains<bool>("addBack")) {
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
}

// Resets the purpose and the offered combatants of the last run, so that a callback or shortcut
// from it can't decide the next one. `selection` is deliberately left out: `rememberSelection`
// needs it to outlive a run, and Open resets it otherwise.
void CombatantSelection::Clear() {
    choice.Clear();
    targets.Clear();
    shortcut = {};
    isGiving = false;
    giveCall = {};
    menuItem = {};
    menuOrigin = {};
    callback = {};
    selectionChangedCallback = {};
    checkCanUse = {};
    tmpTitle.clear();
    backIndex = -1;
    canCancel = true;
    useAction = true;
    keepOpen = false;
    chosenInBox = false;
}

namespace {

// The combatant whose menu is open, or null without a part or a screen. GetGroup accepts that null
// and returns an empty list.
Ref<Combatant> SelectionMenuUser(Ref<BaseMenuPart> part) {
    return part && part->Screen() ? part->Screen()->Combatant() : Ref<Combatant>();
}

}  // namespace

List<Ref<Combatant>> CombatantSelection::GetGroup(Ref<Combatant> combatant) const {
    if (!combatant || !combatant->HasGroup()) {
        return {};
    }
    auto group = combatant->Group();
    // `onlyBattle` wins over `battleSorted`, which matters only when the whole group is listed.
    if (onlyBattle) {
        return group->GetBattle();
    }
    return battleSorted ? group->GetBattleSorted() : group->GetGroup();
}

// The offered combatants come from the user's own group, so a shortcut that targets enemies opens
// no box here.
void CombatantSelection::ShowUse(Ref<IShortcut> used, Ref<BaseMenuPart> part, bool asAction, bool stayOpen) {
    Clear();
    shortcut = used;
    menuOrigin = part;
    useAction = asAction;
    keepOpen = stayOpen;
    auto settings = used ? TargetSettings::Get(used) : Ref<TargetSettings>();
    if (settings && settings->TargetEnemy()) {
        return;
    }
    auto user = SelectionMenuUser(part);
    // With `onlyAvailable` the list is cut down to reachable combatants here, which is why
    // CreateChoices doesn't test them again.
    targets = onlyAvailable && used ? used->GetPossibleTargets(user, GetGroup(user)) : GetGroup(user);
    if (targets.IsEmpty()) {
        Clear();
        return;
    }
    Open();
}

void CombatantSelection::ShowGive(Ref<IShortcut> given, Ref<BaseMenuPart> part, Ref<QuantityCall> quantity) {
    Clear();
    menuOrigin = part;
    shortcut = given;
    giveCall = quantity;
    isGiving = true;
    auto settings = given ? TargetSettings::Get(given) : Ref<TargetSettings>();
    if (settings && settings->TargetEnemy()) {
        return;
    }
    auto user = SelectionMenuUser(part);
    // Nobody gives to themselves, so the user is taken out. In a group of one, this leaves nobody
    // and no box opens.
    targets = GetGroup(user).Filter([user](const Ref<Combatant>& member) { return member != user; });
    if (targets.IsEmpty()) {
        Clear();
        return;
    }
    Open();
}

// Picks whose menu the item's screen will show; DoCloseSelection passes the chosen combatant to
// that screen.
void CombatantSelection::ShowMenu(Ref<ButtonListMenuItem> item, Ref<BaseMenuPart> part) {
    Clear();
    menuItem = item;
    menuOrigin = part;
    targets = GetGroup(SelectionMenuUser(part));
    Open();
}

void CombatantSelection::ShowSelect(Ref<Combatant> user, NotifyCombatant onChosen, bool cancellable) {
    ShowSelect(GetGroup(user), onChosen, {}, {}, cancellable);
}

void CombatantSelection::ShowSelect(const List<Ref<Combatant>>& offered, NotifyCombatant onChosen, bool cancellable) {
    ShowSelect(offered, onChosen, {}, {}, cancellable);
}

void CombatantSelection::ShowSelect(const List<Ref<Combatant>>& offered, NotifyCombatant onChosen,
                                    NotifyCombatant onSelected, bool cancellable) {
    ShowSelect(offered, onChosen, onSelected, {}, cancellable);
}

void CombatantSelection::ShowSelect(const List<Ref<Combatant>>& offered, NotifyCombatant onChosen,
                                    NotifyCombatant onSelected, CheckCombatant isActive, bool cancellable) {
    // Must come before the assignments below, since it empties the same fields. The other
    // ShowSelect overloads all end up here.
    Clear();
    targets = offered;
    callback = onChosen;
    selectionChangedCallback = onSelected;
    checkCanUse = isActive;
    canCancel = cancellable;
    if (!targets.IsEmpty()) {
        Open();
    } else if (!callback.IsEmpty()) {
        // With nobody offered, the caller still gets its answer: null at once, the same as after a
        // cancelled box.
        callback(Ref<Combatant>());
    }
}

void CombatantSelection::Show() {
    Open();
}

void CombatantSelection::Open() {
    if (!rememberSelection) {
        selection = 0;
    }
    // The back button isn't counted, so one combatant plus a back entry still gives 1 and can be
    // accepted without a box.
    const int count = CreateChoices();
    if (count == 1 && autoAcceptOne) {
        // Index 0 may be the back button's empty entry, so the first real combatant is searched
        // for. With the back button first, this finds index 1.
        current = targets.FindIndex([](const Ref<Combatant>& target) { return !target.IsNull(); });
        // No use has happened in a box, so DoCloseSelection has to carry it out even with
        // `keepOpen`.
        chosenInBox = false;
        DoCloseSelection(/*closed=*/true);
        return;
    }
    // Called on its own line because it also writes `tmpTitle`; inside the argument list below,
    // the title could be read before it was written.
    const std::string text = Message();
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->inPause = menuOrigin && menuOrigin->Screen() && menuOrigin->Screen()->pauseGame;
    auto content = Make<DialogueContent>(text, tmpTitle, DialogueContent::Choices(choice), this, selection);
    box->SetContent(content);
    box->InitIn();
    Qarn::GUI()->SetFocusBlocked(true);
    // Tells the caller about the combatant the box opens on, before the player has moved, and
    // stores the index that the content really uses.
    ReportSelection(content->Selection());
}

// The choices

bool CombatantSelection::IsGroupUse() const {
    // Asks the shortcut each time, as its range can be toggled while the box is open. The same
    // index can then mean one combatant before the toggle and the whole group after it.
    auto range = As<ITargetRange>(shortcut);
    return IsUseMode() && range && range->IsGroupTarget();
}

int CombatantSelection::CreateChoices() {
    choice.Clear();
    backIndex = -1;
    if (targets.IsEmpty()) {
        return 0;
    }
    // Also removes the empty entry that an earlier call added for the back button. Without this,
    // calling again from Tick would leave a stale entry and shift the targets against their
    // choices.
    targets = targets.Filter([this](const Ref<Combatant>& target) {
        return target && (showHiddenMembers || !target->HasGroup() || !target->Group()->IsHiddenMember(target));
    });
    auto layout =
        ownCombatantChoice && combatantChoice ? combatantChoice : Qarn::TextDisplaySettings()->combatantChoice;
    auto user = SelectionMenuUser(menuOrigin);
    int count = 0;
    if (IsGroupUse()) {
        choice.Add(Qarn::BattleTexts()->GetAllCombatantsContent(TargetType::Ally, layout->contentLayout));
        count = 2;  // never taken alone
    } else if (menuItem || isGiving || shortcut || !callback.IsEmpty()) {
        for (auto target : targets) {
            auto content = layout->GetChoiceContent(target);
            // What makes a choice inactive depends on the purpose: a receiver that may take none
            // of the item, a combatant the shortcut can't target, or one that the caller's own
            // check turns down. Menu choices all stay as the layout made them.
            if (isGiving) {
                content->SetActive(target->Inventory()->GetAllowedCount(shortcut) != 0);
            } else if (shortcut && !onlyAvailable) {
                content->SetActive(shortcut->CanTarget(user, target));
            } else if (!shortcut && !menuItem && !checkCanUse.IsEmpty()) {
                content->SetActive(checkCanUse(target));
            }
            choice.Add(content);
        }
        // Taken before the back button is added, so that it covers combatants alone.
        count = choice.Count();
    }
    if (canCancel && !backButton->None()) {
        // Has to be worked out before the button is added. With three combatants, a last back
        // button gets index 3; a first one gets 0 and moves the combatants to 1 to 3.
        backIndex = backButton->First() ? 0 : choice.Count();
        if (IsGroupUse()) {
            backButton->AddButton(backLayout, choice);
        } else {
            // `targets` gets an empty entry at the button's place, which keeps both lists in step.
            // The group branch above needs none, since its choice isn't looked up by index.
            backButton->AddButton<Ref<Combatant>>(backLayout, choice, targets, {});
        }
    }
    return count;
}

std::string CombatantSelection::Message() {
    tmpTitle.clear();
    if (menuItem) {
        // Falls back to the entry at index 0 when the current language has none. If that is
        // missing too, name and description stay empty.
        auto entry = menuItem->button->button.GetOr(Qarn::Game()->Language(), menuItem->button->button.GetOr(0));
        const std::string buttonName = entry ? entry->name : std::string();
        const std::string description = entry ? entry->description : std::string();
        return message->GetMessage(tmpTitle, buttonName, buttonName, description, "");
    }
    if (shortcut) {
        return message->GetMessage(tmpTitle, shortcut->GetName(), shortcut->GetShortName(), shortcut->GetDescription(),
                                   shortcut->GetIconTextCode());
    }
    // A selection for a caller's own purpose has neither item nor shortcut, so its box shows no
    // text or title.
    return {};
}

// The box

bool CombatantSelection::Tick(Ref<GUIBox> origin) {
    auto range = As<ITargetRange>(shortcut);
    // Only a use has a range to switch. Ticks from a box other than the current one are ignored.
    if (!IsUseMode() || !range || origin != box) {
        return false;
    }
    auto key = Qarn::InputKeys()->Get(Qarn::Battle()->TargetSettings()->targetRangeKey);
    // The toggle runs only while the key reports input. If the shortcut refuses to switch, nothing
    // has changed and the choices stay as they are.
    if (!key->GetButton() || !range->ToggleTargetRange()) {
        return false;
    }
    origin->Audio()->PlayAccept();
    // The range decides between one group choice and one choice per combatant, so the list is
    // rebuilt before the open box is updated with it.
    CreateChoices();
    const std::string text = Message();
    if (auto content = As<DialogueContent>(origin->Content())) {
        content->Update(text, tmpTitle, DialogueContent::Choices(choice), selection, {}, /*resetScroll=*/true);
        ReportSelection(content->Selection());
    }
    return true;
}

void CombatantSelection::ReportSelection(int index) {
    selection = index;
    if (selectionChangedCallback.IsEmpty()) {
        return;
    }
    // On the back button and on a group choice the callback gets null, as no single combatant is
    // selected there.
    const bool onTarget = !IsGroupUse() && index != backIndex && targets.HasIndex(index);
    selectionChangedCallback(onTarget ? targets[index] : Ref<Combatant>());
}

void CombatantSelection::SelectionChanged(int index, Ref<GUIBox>) {
    ReportSelection(index);
}

List<Ref<Combatant>> CombatantSelection::UseTargets() const {
    // A group use ignores `current`, so callers must check for a cancelled selection themselves,
    // as DoCloseSelection does. The filter leaves out empty entries.
    if (IsGroupUse()) {
        return targets.Filter([](const Ref<Combatant>& target) { return !target.IsNull(); });
    }
    // `current` is -1 after cancelling, which is no valid index and so gives an empty list.
    return targets.HasIndex(current) && targets[current] ? List<Ref<Combatant>>{targets[current]}
                                                         : List<Ref<Combatant>>();
}

void CombatantSelection::ChoiceSelected(int index, Ref<GUIBox> origin) {
    selection = index;
    // The back button never chooses, wherever it stands: with a group choice no target stands behind it.
    if (index == backIndex || index < 0 || index >= choice.Count()) {
        current = -1;
    } else if (IsGroupUse()) {
        // Any index from 0 up will do here: it only marks that something was chosen, and
        // UseTargets returns the whole group.
        current = 0;
    } else {
        current = targets.HasIndex(index) && targets[index] ? index : -1;
    }
    // Uses the shortcut right away and keeps the box open for the next use. `chosenInBox` stops
    // DoCloseSelection from using it a second time when the box closes.
    if (IsUseMode() && keepOpen && current >= 0) {
        chosenInBox = true;
        // Read before the use, which may change it. With 2 left the box stays open after this use;
        // with 1 left, it closes.
        const int before = shortcut->Quantity();
        auto used = UseTargets();
        Qarn::Access()->Action()->UseShortcut(shortcut, SelectionMenuUser(menuOrigin), used, useAction);
        if (before > 1) {
            return;
        }
    }
    origin->InitOut();
}

void CombatantSelection::Canceled(Ref<GUIBox> origin) {
    // A selection that must be answered ignores the cancel input, and its box stays open.
    if (!canCancel) {
        return;
    }
    origin->Audio()->PlayCancel();
    // Overwrites an earlier pick, so that closing the box counts as cancelled even after uses made
    // with `keepOpen`.
    current = -1;
    origin->InitOut();
}

void CombatantSelection::Closed(Ref<GUIBox> origin) {
    // A late report from a box that is no longer the current one must not end the selection that
    // is running now.
    if (origin != box) {
        return;
    }
    // Lifted before the result is carried out: a callback may open another selection, and that
    // one's own focus block must stay in place.
    Qarn::GUI()->SetFocusBlocked(false);
    DoCloseSelection(/*closed=*/true);
}

// Carrying out what was chosen

void CombatantSelection::DoCloseSelection(bool closed) {
    // Everything needed later is copied first. The targets are cleared just below, and a callback
    // that starts a new selection on this object would clear the callback and menu part as well.
    auto chosenTargets = UseTargets();
    auto chosen = chosenTargets.IsEmpty() ? Ref<Combatant>() : chosenTargets.First();
    auto part = menuOrigin;
    auto notify = callback;
    const bool fromBox = chosenInBox;
    if (closed) {
        targets.Clear();
        // Dropped before any callback runs, so that a box opened by one isn't overwritten
        // afterwards.
        box = {};
    }
    // Nothing was chosen. Callers of ShowSelect learn it as null; for use, giving and menus,
    // nothing is carried out.
    if (current == -1) {
        if (!notify.IsEmpty()) {
            notify(Ref<Combatant>());
        }
    } else if (menuItem) {
        if (auto screen = Qarn::MenuScreens()->Get(menuItem->screenID)) {
            screen->SetCombatant(chosen);
        }
    } else if (isGiving && part) {
        GiveTo(chosen, part);
    } else if (shortcut && part) {
        // Skipped only if the use already happened in the open box. A combatant accepted without a
        // box is still used here, even with `keepOpen`.
        if (!(keepOpen && fromBox)) {
            Qarn::Access()->Action()->UseShortcut(shortcut, SelectionMenuUser(part), chosenTargets, useAction);
        }
    } else if (!notify.IsEmpty()) {
        notify(chosen);
    }
    if (closed && part) {
        // Comes last, when the result has been carried out; true tells the menu part that nothing
        // was chosen.
        part->CombatantChoiceClosed(current == -1);
    }
}

void CombatantSelection::GiveTo(Ref<Combatant> receiver, Ref<BaseMenuPart> part) {
    auto giver = SelectionMenuUser(part);
    // Without both sides nothing changes hands.
    if (!receiver || !giver) {
        return;
    }
    auto given = shortcut;
    auto giverInventory = giver->Inventory();
    auto receiverInventory = receiver->Inventory();
    // Nothing moves yet: the quantity step gets the receiver's limit and present count, and two
    // bound calls that add to the receiver and remove from the giver.
    auto data = Make<QuantityData>(giver, part->Screen() && part->Screen()->pauseGame, Ref<IQuantityCallback>(), given,
                                   receiverInventory->GetAllowedQuantity(given, -1), receiverInventory->GetCount(given),
                                   /*currencyID=*/0, giverInventory->GetMoney(0), given->BuyPrice(giver),
                                   QuantitySelectionMode::Give, QARN_BIND(receiverInventory, AddAccess),
                                   QARN_BIND(giverInventory, RemoveAccess));
    // The caller's own quantity handling, given to ShowGive, goes before the default one.
    if (giveCall) {
        giveCall->Call(data);
    } else {
        QuantityCall::CallDefault(data);
    }
}

}  // namespace QarnFramework
