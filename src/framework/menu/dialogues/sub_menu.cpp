/*
 * Builds a small action menu for one selected shortcut, shows it in its own GUI box and runs the
 * chosen action after that box has closed. Show stores the shortcut and the part, CreateChoices
 * turns the configured items into choices, and ShowBox creates the box or updates the open one.
 * ChoiceSelected and Canceled set the current index and start the closing; Closed then reads that
 * index, carries out the action and tells the part the result. The focus and tooltip blocks taken
 * in ShowBox are given back through ReleaseBlocks.
 */
#include "framework/menu/dialogues/sub_menu.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/choice_message.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(SubMenuItem, BaseData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(button, Per(QarnDataType::Language));
    QARN_STORED(action, useKey, ownContent, customSkin);
    QARN_MEANS(action,
               "What the entry does with the entry it was opened for: use, give, drop, assign to a shortcut, level up "
               "and more.");
    QARN_MEANS(
        useKey,
        "Pressing `keyID` on an entry of the list carries out this action straight away, with no sub menu opened.");
    QARN_MEANS(keyID, "The key that carries out the action directly, with `useKey`.");
    QARN_MEANS(ownContent,
               "The entry shows its own `button` texts instead of the menu settings' default button for its action.");
    QARN_MEANS(button,
               "The entry's text, icon and description in each language, shown with `ownContent` or where its action "
               "has no default button.");
    QARN_MEANS(customSkin, "A skin of its own that the entry is drawn with.");
}

QARN_CLASS(SubMenu, BaseData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(onlyForUseable, onlyAvailable, showEmptyMenu, blockTooltips, closeOutOfBoxClick, blockFocus,
                contentLayout, message, item);
    QARN_HOLDS(box, choice, shortcut, parent);
    QARN_MEANS(
        keyID,
        "The key that opens the sub menu on the selected entry; when it is the box's accept key, accepting opens it.");
    QARN_MEANS(guiBoxID, "The GUI box of the sub menu.");
    QARN_MEANS(onlyForUseable, "The sub menu opens only for entries the user can use.");
    QARN_MEANS(onlyAvailable, "Actions that cannot be carried out on the entry are left out; off, they show inactive.");
    QARN_MEANS(showEmptyMenu, "The sub menu opens even when it has no entries.");
    QARN_MEANS(blockTooltips, "No tooltips show while the sub menu is open.");
    QARN_MEANS(
        closeOutOfBoxClick,
        "A click outside the sub menu's box closes it; the focus is then not blocked unless `blockFocus` is set.");
    QARN_MEANS(blockFocus, "With `closeOutOfBoxClick`, no other box can take the focus while the sub menu is open.");
    QARN_MEANS(contentLayout, "How each entry is laid out.");
    QARN_MEANS(message,
               "The box's text and title; \"%n\" is the name of the entry it was opened for, \"%d\" its description.");
    QARN_MEANS(item, "The entries of the sub menu, in order.");
}

using namespace MenuActionRules;

namespace {

// A kind that is neither here nor in IsEquipKind does not count as usable in ListingOf, whatever
// UserCanUse says.
bool IsUseKind(Ref<IShortcut> shortcut) {
    return Is<AbilityShortcut>(shortcut) || Is<ItemShortcut>(shortcut) || Is<CraftingRecipeShortcut>(shortcut);
}

// For these kinds the Use action carries the equip button instead of the use button.
bool IsEquipKind(Ref<IShortcut> shortcut) {
    return Is<EquipShortcut>(shortcut) || Is<AIBehaviourShortcut>(shortcut) || Is<AIRulesetShortcut>(shortcut);
}

/// How an item's action shows in the list.
struct Listing {
    bool listed;  ///< With only available items.
    // ListingOf gives this the same value as `listed`, so it makes a difference only with
    // `onlyAvailable` off.
    bool active;
    Ref<ContentButton> button;  ///< The default button; none where the item's own content is always used.
};

// An empty shortcut makes Remove and Drop unavailable, while Back and Cancel do not depend on it.
Listing ListingOf(MenuActionType type, Ref<IShortcut> shortcut, Ref<Combatant> user) {
    auto buttons = Qarn::GUI()->Settings()->defaultButtons;
    const bool individual = Qarn::InventorySettings()->IsIndividual();
    const bool dropable = shortcut && shortcut->IsDropable();
    switch (type) {
        case MenuActionType::Use: {
            const bool usable = (IsUseKind(shortcut) || IsEquipKind(shortcut)) && UserCanUse(shortcut, user);
            return {usable, usable, IsEquipKind(shortcut) ? buttons->equipButton : buttons->useButton};
        }
        // Giving hangs on the inventory mode alone; the shortcut itself is not checked here.
        case MenuActionType::Give:
            return {individual, individual, buttons->giveButton};
        case MenuActionType::Remove:
            return {dropable, dropable, buttons->removeButton};
        case MenuActionType::Drop:
            return {dropable, dropable, buttons->dropButton};
        case MenuActionType::Back:
            return {true, true, buttons->backButton};
        case MenuActionType::Cancel:
            return {true, true, buttons->cancelButton};
        case MenuActionType::LevelUp: {
            const bool can = CanLevelUp(shortcut, user);
            return {can, can, buttons->levelUpButton};
        }
        // The remaining action types are listed and active without a check, and the empty button
        // makes CreateChoices fall back to the item's own texts.
        default:
            return {true, true, {}};
    }
}

}  // namespace

// An item

// Older data kept the action's settings in the item itself.
void SubMenuItem::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // An integer `type` at this level marks the older layout, so the action reads its settings
    // from the item's own data. This follows the base call to have the last word over what was
    // loaded there.
    if (data->Contains<int>("type")) {
        action->SetData(data);
    }
}

bool SubMenuItem::CheckKey() const {
    // With `useKey` off, the key is not looked up at all.
    return useKey && Qarn::InputKeys()->Get(keyID)->GetButton();
}

// Opening

bool SubMenu::CanUseSubMenu(Ref<IShortcut> selected, Ref<BaseMenuPart> part) const {
    return !onlyForUseable || UserCanUse(selected, MenuUser(part));
}

// Reopens the menu with the entry, part and mode of the last call. Closed keeps the entry and part
// for this, whereas FocusLost empties them.
void SubMenu::Show() {
    Show(shortcut, parent, useAction);
}

// May be called while the box is open: the choices are rebuilt and the same box is updated. On
// false, SubMenuClosed is not called from here, so the caller learns it from the result alone.
bool SubMenu::Show(Ref<IShortcut> selected, Ref<BaseMenuPart> part, bool asAction) {
    shortcut = selected;
    parent = part;
    useAction = asAction;
    current = 0;
    CreateChoices();
    if (showEmptyMenu || !choice.IsEmpty()) {
        ShowBox();
        return true;
    }
    // The box is forgotten before it reports its close, so the blocks it holds go now.
    if (GUIBox::IsActive(box)) {
        ReleaseBlocks();
        box->InitOut();
        box = {};
    }
    return false;
}

// Fills `choice` and `action` side by side, so position n in the box belongs to item[action[n]].
// With the items Use, Give and Drop and only Use left out, `action` is {1, 2}, and picking choice
// 0 runs item 1, Give.
void SubMenu::CreateChoices() {
    choice.Clear();
    action.Clear();
    auto user = MenuUser(parent);
    for (int i = 0; i < item.Count(); i++) {
        auto entry = item[i];
        const auto listing = ListingOf(entry->action->type, shortcut, user);
        if (onlyAvailable && !listing.listed) {
            continue;
        }
        auto content = entry->ownContent || !listing.button ? contentLayout->GetChoiceContentForEntries(entry->button)
                                                            : contentLayout->GetChoiceContentForButton(listing.button);
        content->SetActive(listing.active);
        entry->customSkin->SetSkin(content);
        choice.Add(content);
        action.Add(i);
    }
}

// With the defaults, `closeOutOfBoxClick` false and `blockFocus` true, the focus is blocked.
// Turning `blockFocus` off has no effect until `closeOutOfBoxClick` is on.
bool SubMenu::BlocksFocus() const {
    return !closeOutOfBoxClick || blockFocus;
}

void SubMenu::ShowBox() {
    // An open box already holds its tooltip block; its close lowers the count only once.
    if (blockTooltips && !GUIBox::IsActive(box)) {
        auto tooltips = Qarn::GUI()->Tooltip();
        tooltips->SetBlockTooltips(tooltips->BlockTooltips() + 1);
    }
    std::string title;
    // Fills `title` as well as returning the text, so it has to run before either branch below
    // uses the title. Without a shortcut the placeholders get empty strings.
    const std::string text = message->GetMessage(
        title, shortcut ? shortcut->GetName() : std::string(), shortcut ? shortcut->GetShortName() : std::string(),
        shortcut ? shortcut->GetDescription() : std::string(), shortcut ? shortcut->GetIconTextCode() : std::string());
    if (GUIBox::IsActive(box)) {
        if (auto content = As<DialogueContent>(box->Content())) {
            // Replaces the choices but passes the present selection on and leaves the scroll
            // position alone.
            content->Update(text, title, DialogueContent::Choices(choice), content->Selection(), {},
                            /*resetScroll=*/false);
        }
    } else {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = parent && parent->Screen() && parent->Screen()->pauseGame;
        // Passing `this` makes the menu the receiver of the box's calls; FocusLost later cuts that
        // link.
        box->SetContent(Make<DialogueContent>(text, title, DialogueContent::Choices(choice), this));
        box->InitIn();
    }
    if (BlocksFocus()) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
}

// Undoes what ShowBox took and must run once for each opened box, as a second run would lower the
// tooltip count again. The settings are read afresh, so `blockTooltips`, `closeOutOfBoxClick` and
// `blockFocus` must not change while the box is open.
void SubMenu::ReleaseBlocks() {
    if (BlocksFocus()) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    if (blockTooltips) {
        auto tooltips = Qarn::GUI()->Tooltip();
        tooltips->SetBlockTooltips(tooltips->BlockTooltips() - 1);
    }
}

// The box's calls

void SubMenu::SelectionChanged(int index, Ref<GUIBox> /*origin*/) {
    current = index;
}

void SubMenu::ChoiceSelected(int index, Ref<GUIBox> origin) {
    current = index;
    origin->InitOut();
}

void SubMenu::Canceled(Ref<GUIBox> origin) {
    origin->Audio()->PlayCancel();
    // -1 is no index of `action`, so Closed skips the action and reports a cancel.
    current = -1;
    origin->InitOut();
}

void SubMenu::OutOfBoxClick(Ref<GUIBox> origin) {
    if (closeOutOfBoxClick) {
        Canceled(origin);
    }
}

// Losing the focus drops the menu without a word to the part.
void SubMenu::FocusLost(Ref<GUIBox> /*origin*/) {
    // A menu that clicks outside cannot close stays open when the focus moves.
    if (!closeOutOfBoxClick || !GUIBox::IsActive(box)) {
        return;
    }
    if (auto content = box->Content()) {
        // Detaches the menu first, so the closing box does not report back here and no action
        // runs.
        content->SetControlInterface({});
    }
    ReleaseBlocks();
    box->InitOut();
    box = {};
    shortcut = {};
    parent = {};
}

void SubMenu::Closed(Ref<GUIBox> origin) {
    // Ignores a box that the menu has already let go of, such as one dropped by Show; its blocks
    // were released at that point.
    if (!(origin == box)) {
        return;
    }
    // The blocks go before the action runs, so that a menu opened by the action does not start
    // with them in force.
    ReleaseBlocks();
    // Held locally because `Use` receives this menu and could show it again for another part,
    // which would replace `parent`.
    auto part = parent;
    bool used = false;
    if (action.HasIndex(current)) {
        used = item[action[current]]->action->Use(shortcut, part, this, useAction);
    }
    // The shortcut and the part stay: an assignment menu may return here.
    box = {};
    if (part) {
        // A cancel is also reported when the action was tried but `Use` returned false.
        part->SubMenuClosed(/*canceled=*/!used);
    }
}

}  // namespace QarnFramework
