/*
 * Drives up to three boxes (crafting types, recipes, one recipe's details) and starts crafting
 * from the recipe box or the details box. Choices run downwards: the type fills the recipe box,
 * `current2` picks a recipe out of `entries`, and the details are rebuilt from that recipe
 * whenever they are shown. `display` governs the step from types to recipes, `displayText` the
 * step from recipes to details. With `One`, the next box opens only in `Closed`, which reads the
 * direction from the closing behaviour of the box that went. Box references can be empty or pass
 * to another level, so handlers compare them with `origin` first.
 */
#include "framework/menu/parts/crafting_menu_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/crafting_recipe_layout.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(CraftingMenuPart, KnowledgeBrowserMenuPart) {
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::CraftingType, {.activeEmptyTypes = true});
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(displayText);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(enableRecipeTooltip, showRecipePortraits);
    QARN_STORED_WITH(recipePortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(backButton, recipeHeaderTexts, createBoxMode);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(closeTypeBox, showCreatePortrait);
    QARN_STORED_WITH(createPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(useChoice, textBackButton, textContentLayout, createButton, ownLayout, layout);
    // These four members carry references at runtime. `current3`, `createTitle` and
    // `createContent` are runtime state as well, but plain values, and so are not listed.
    QARN_HOLDS(createBox, createPortrait, createChoice, craftingBox);
    QARN_MEANS(display,
               "How the crafting types' box and the recipes' box share the screen: the same box, one at a time, both "
               "open, or the recipes' box opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the crafting types.");
    QARN_MEANS(displayText,
               "How the recipes' box and the recipe's details share the screen, in the same ways as `display`.");
    QARN_MEANS(guiBoxID2, "The GUI box of the recipes.");
    QARN_MEANS(enableRecipeTooltip, "Pointing at a recipe shows its tooltip.");
    QARN_MEANS(showRecipePortraits, "Each recipe's entry carries its portrait of type `recipePortraitTypeID`.");
    QARN_MEANS(recipePortraitTypeID, "Which of a recipe's portraits its entry shows, with `showRecipePortraits`.");
    QARN_MEANS(backButton, "Adds a back entry to the list of recipes.");
    QARN_MEANS(recipeHeaderTexts, "Column headers shown above the recipes.");
    QARN_MEANS(createBoxMode,
               "What the details box does: nothing (accepting a recipe crafts it at once), crafts it when accepted "
               "there, only informs, or shows beside the list while accepting the recipe crafts it.");
    QARN_MEANS(guiBoxID3, "The GUI box of the recipe's details.");
    QARN_MEANS(closeTypeBox, "The types' box closes when the details open.");
    QARN_MEANS(showCreatePortrait, "The details show the recipe's portrait of type `createPortraitTypeID`.");
    QARN_MEANS(createPortraitTypeID, "Which of the recipe's portraits the details show, with `showCreatePortrait`.");
    QARN_MEANS(
        useChoice,
        "Where the details craft, they offer a create choice (and the back entry) instead of the ok button alone.");
    QARN_MEANS(textBackButton, "Adds a back entry to the details' choices.");
    QARN_MEANS(textContentLayout, "How the details' choices are laid out.");
    QARN_MEANS(createButton, "The text and icon of the create choice, with `useChoice`.");
    QARN_MEANS(ownLayout,
               "The details are laid out by this part's `layout` instead of the recipe's or the default one.");
    QARN_MEANS(layout, "What the details show of a recipe and how, with `ownLayout`.");
}

// Older data

void CraftingMenuPart::SetData(Ref<DataObject> data) {
    // The base reads the data first; the upgrades below then correct the fields on top of it. Run
    // the other way round, the stored values could overwrite what was upgraded.
    KnowledgeBrowserMenuPart::SetData(data);
    UpgradeTypeKeys(data);
    if (UpgradeBackButtons(data, backButton)) {
        textBackButton->DataUpgrade(data, "addBackText", "backFirstText");
    }
    bool infoOnly = false;
    if (data->Get("infoOnly", infoOnly) && infoOnly) {
        createBoxMode = MenuDetailsBoxMode::Info;
    }
    // Has to follow the `infoOnly` step, which may just have switched the mode to `Info`. Data
    // with `infoOnly` set and a `createButton` array therefore leaves `createButton` empty, since
    // only a details box that crafts offers that choice.
    if (createBoxMode == MenuDetailsBoxMode::Use && useChoice && data->ContainsArray<Ref<DataObject>>("createButton")) {
        createButton = Make<ContentButton>();
        createButton->DataUpgrade(data->GetFileArray("createButton"));
    }
}

// The collection and its types

Ref<KnowledgeInventory> CraftingMenuPart::Owned() {
    // Without an inventory the result is an empty reference, which `HoldsAnything` and
    // `ChooseCreate` both check before they use it.
    auto inventory = UserInventory();
    return inventory ? inventory->Crafting() : Ref<CraftingInventory>();
}

// Checks the range before asking the registry, so an ID that names no type gives an empty
// reference. With 5 crafting types, 0 to 4 are looked up, while -1 and 5 come back empty.
Ref<TypeTreeData> CraftingMenuPart::TypeEntry(int typeID) {
    return typeID >= 0 && typeID < Qarn::CraftingTypes()->Count() ? Qarn::CraftingTypes()->Get(typeID)
                                                                  : Ref<CraftingType>();
}

int CraftingMenuPart::TypeCount() {
    return Qarn::CraftingTypes()->Count();
}

bool CraftingMenuPart::HoldsAnything() {
    auto owned = Owned();
    return owned && !owned->IsEmpty();
}

Ref<MarkNewContent> CraftingMenuPart::MarkRule() {
    return MarkNewContent::CraftingRecipe();
}

// What the screen asks

// With one box for two levels, that box is the one of the lower level from the start.
void CraftingMenuPart::Show(Ref<MenuScreen> owner) {
    if (displayText == MenuBoxDisplay::Same) {
        guiBoxID2 = guiBoxID3;
    }
    // `guiBoxID2` is handed on here, so the replacement above has to happen before this call.
    BeginShow(owner, StartParentType(), guiBoxID, guiBoxID2);
    SubscribeInventory(UserInventory());
    Show();
}

void CraftingMenuPart::Show() {
    // The selection starts anew unless a screen exists and asks to remember it; a part without a
    // screen always begins at the first entries.
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    if (typeDisplay == MenuTypeDisplay::GUIBox) {
        ShowTypes();
        typeBox->SetFocus();
        // Reports the selection by hand, so that the type's description appears and, with
        // `display` at `Multi`, its recipes open even though the user has not moved yet.
        SelectionChanged(current, typeBox);
    } else {
        // Without a box of types the recipes are the top level, so they open focused at once.
        ShowContents(/*openFocused=*/true);
        FocusRecipes();
    }
}

bool CraftingMenuPart::IsOpened() {
    return TypeBrowserMenuPart::IsOpened() || (!createBox.IsNull() && createBox->IsOpened());
}

// All three boxes must be gone. While the details box still fades out its reference is set, and
// the part does not count as closed.
bool CraftingMenuPart::IsClosed() {
    return TypeBrowserMenuPart::IsClosed() && createBox.IsNull();
}

bool CraftingMenuPart::IsFocused() {
    return TypeBrowserMenuPart::IsFocused() || (!createBox.IsNull() && createBox->Focused());
}

// The types and recipes come first; the details box gets the focus only when the base found
// nothing to focus.
bool CraftingMenuPart::FocusFirst() {
    if (TypeBrowserMenuPart::FocusFirst()) {
        return true;
    }
    if (createBox) {
        createBox->SetFocus();
        return true;
    }
    return false;
}

// The selection remembered on each level of types stays: only the three boxes start anew.
void CraftingMenuPart::ResetSelection() {
    current = 0;
    current2 = 0;
    current3 = 0;
}

void CraftingMenuPart::Refresh() {
    // The base goes first, because the details read the selected recipe out of `entries`. They are
    // then rebuilt without taking the focus from the box the user is in.
    TypeBrowserMenuPart::Refresh();
    if (GUIBox::IsActive(createBox)) {
        ShowDetails(/*openFocused=*/false);
    }
}

// Moves the subscription to the new user's inventory; otherwise the part would go on following the
// inventory of the previous one.
void CraftingMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    SubscribeInventory(UserInventory());
    MarkRefresh();
}

void CraftingMenuPart::Close(bool closeImmediately) {
    // Ends the following begun in `Show` before the boxes go, by passing no inventory.
    SubscribeInventory({});
    CloseBoxes(closeImmediately);
    if (!GUIBox::IsActive(createBox)) {
        return;
    }
    if (closeImmediately) {
        createBox->SetOutDone();
        createBox = {};
    } else {
        // `Exit` makes `Closed` drop the reference without opening another box, as it would for a
        // step back with `One`.
        createBox->InitOut(GUIBoxClosingBehaviour::Exit);
    }
}

// The recipes

Ref<CraftingRecipeShortcut> CraftingMenuPart::SelectedRecipe() const {
    // Gives an empty reference when the selection stands on an entry without a recipe, such as the
    // back entry, so callers have to check the result.
    return As<CraftingRecipeShortcut>(entries.GetOr(current2));
}

// Accepts an empty recipe and answers false for it, as it does without a user. The result is not
// stored: lists, buttons and the crafting steps each ask again, because the ingredients held may
// have changed in between.
bool CraftingMenuPart::CanCreateNow(Ref<CraftingRecipeShortcut> recipe) {
    auto user = MenuUser();
    auto setting = recipe ? recipe->Setting() : Ref<CraftingRecipe>();
    return user && setting && setting->CanCreate(user);
}

// Fills `entries` and `contentChoice` side by side, as `ChooseContent` looks up the chosen index
// in `entries`. Whatever adds to one list has to add to the other at the same place.
void CraftingMenuPart::CreateContentChoices() {
    entries.Clear();
    contentChoice.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    // In these two modes accepting a recipe crafts it, so the entry itself is greyed out when that
    // is impossible. With `Use` or `Info` it stays active, as it still leads to the details.
    const bool craftsAtOnce = createBoxMode == MenuDetailsBoxMode::None || createBoxMode == MenuDetailsBoxMode::HUD;
    for (auto found : CollectEntries()) {
        auto recipe = As<CraftingRecipeShortcut>(found);
        if (!recipe) {
            // Skipped before either list grows, so an entry that is no recipe leaves no gap
            // between them.
            continue;
        }
        auto choice = EntryLayout(found)->GetChoiceContentForShortcut(recipe, user);
        if (showRecipePortraits) {
            choice->portrait = recipe->GetPortrait(recipePortraitTypeID);
        }
        if (enableRecipeTooltip) {
            choice->isTooltip = true;
            choice->SetData(Make<TooltipHUDWrapper>(recipe, user));
        }
        if (craftsAtOnce) {
            choice->SetActive(CanCreateNow(recipe));
        }
        entries.Add(recipe);
        contentChoice.Add(choice);
    }
    // Goes through both lists to keep them aligned. The entry it adds has no recipe, and
    // `ChooseContent` takes that as the wish to go back.
    backButton->AddButton<Ref<KnowledgeShortcut>>(contentLayout, contentChoice, entries);
}

// The types must stand before the recipes that follow them.
void CraftingMenuPart::BeforeContentsShown() {
    if (typeDisplay == MenuTypeDisplay::GUIBox && !GUIBox::IsActive(typeBox) &&
        (display == MenuBoxDisplay::Multi || display == MenuBoxDisplay::Sequence)) {
        ShowTypes();
    }
}

void CraftingMenuPart::ContentsShown() {
    // In these cases the details stand beside the recipes from the start, so they open along with
    // them, unfocused.
    if (displayText == MenuBoxDisplay::Multi || createBoxMode == MenuDetailsBoxMode::HUD) {
        ShowDetails(/*openFocused=*/false);
    }
}

void CraftingMenuPart::FocusRecipes() {
    if (contentBox) {
        contentBox->SetFocus();
        SelectionChanged(current2, contentBox);
    }
}

// The create box

Ref<CraftingRecipeLayout> CraftingMenuPart::LayoutFor(Ref<CraftingRecipeShortcut> recipe) {
    // The part's own layout wins over the recipe's, and that over the general one. A switch
    // without a layout falls through: with `ownLayout` on and `layout` empty, the recipe's layout
    // is tried next. `recipe` must not be empty.
    if (ownLayout && layout) {
        return layout;
    }
    auto setting = recipe->Setting();
    if (setting && setting->ownLayout && setting->layout) {
        return setting->layout;
    }
    return Qarn::InventorySettings()->craftignLayout;
}

void CraftingMenuPart::CreateDetails() {
    // Cleared before the checks, so that with no recipe or no user the box shows empty details
    // instead of those of the previous recipe.
    createTitle.clear();
    createContent.clear();
    createPortrait = {};
    createChoice.Clear();
    auto recipe = SelectedRecipe();
    auto user = MenuUser();
    if (!recipe || !user) {
        return;
    }
    LayoutFor(recipe)->GetContent(user, recipe, createTitle, createContent);
    if (showCreatePortrait) {
        createPortrait = recipe->GetPortrait(createPortraitTypeID);
    }
    if (createBoxMode == MenuDetailsBoxMode::Use && useChoice) {
        auto create = textContentLayout->GetChoiceContentForButton(createButton ? createButton : Make<ContentButton>());
        // The create choice is greyed out when crafting is impossible, but `ChooseCreate` still
        // tests again on acceptance.
        create->SetActive(CanCreateNow(recipe));
        createChoice.Add(create);
        textBackButton->AddButton(textContentLayout, createChoice);
    }
}

void CraftingMenuPart::ShowDetails(bool openFocused) {
    if (createBoxMode == MenuDetailsBoxMode::None) {
        return;
    }
    CreateDetails();
    if (GUIBox::IsActive(typeBox) && closeTypeBox) {
        // `None` lets the types' box go without `Closed` treating it as a chosen type and opening
        // the recipes again.
        typeBox->InitOut(GUIBoxClosingBehaviour::None);
    }
    // Has to be determined before `OpenBox`, after which `createBox` can no longer tell whether it
    // was there already.
    const bool fresh = createBox.IsNull() || createBox->IsClosing() || createBox->IsClosed();
    OpenBox(createBox, guiBoxID3, PauseGame(), openFocused);
    // Set only for a new box. While `Craft` has locked the details, a refresh passes through here
    // too, and setting the flag each time would unlock them before crafting has ended.
    if (fresh) {
        createBox->controlable = createBoxMode != MenuDetailsBoxMode::HUD;
    }
    if (auto content = As<DialogueContent>(createBox->Content())) {
        // An open box keeps its content object and its scroll position, so a refresh does not
        // throw the reader back to the top.
        content->Update(createContent, createTitle, createChoice, current3, createPortrait, /*resetScroll=*/false);
        content->SetHeader({});
    } else {
        createBox->SetContent(Make<DialogueContent>(createContent, createTitle, createChoice, Ref<IChoice>(this),
                                                    current3, createPortrait));
    }
}

void CraftingMenuPart::Craft(Ref<CraftingRecipeShortcut> recipe, Ref<GUIBox> box) {
    // Remembered before the request goes out, so that `CraftingEnded` finds the box to unlock
    // however soon it is called.
    craftingBox = box;
    if (box) {
        box->controlable = false;
    }
    Qarn::Access()->Inventory()->UseCraftingRecipe(MenuUser(), recipe->ID(), QARN_BIND(this, CraftingEnded));
}

// Unlocks the box whether or not anything was created; a failed attempt must not leave it without
// input.
void CraftingMenuPart::CraftingEnded(bool /*created*/) {
    if (craftingBox) {
        craftingBox->controlable = true;
        craftingBox = {};
    }
}

void CraftingMenuPart::ChooseCreate(int index) {
    auto recipe = SelectedRecipe();
    if (!recipe) {
        return;
    }
    current3 = index;
    if (createBoxMode != MenuDetailsBoxMode::Use) {
        return;
    }
    // The position of the back entry among the two choices. Placed first, back is 0 and create is
    // 1; placed last, create is 0 and back is 1; without a back entry, -1 matches no index.
    const int backIndex = textBackButton->First() ? 0 : textBackButton->Last() ? 1 : -1;
    if (useChoice && index == backIndex) {
        Cancel(createBox);
        return;
    }
    if (CanCreateNow(recipe)) {
        Craft(recipe, createBox);
    } else {
        createBox->Audio()->PlayFail();
    }
    // Looks after the attempt whether the recipe is still held. If it is gone, the details have
    // nothing left to show and the part steps back to the recipes.
    auto owned = Owned();
    if (owned && !owned->Contains(recipe->ID(), 1)) {
        Cancel(createBox);
    }
}

// Buttons

bool CraftingMenuPart::ShowOKButton(Ref<GUIBox> origin) {
    return !origin.IsNull() && origin == createBox && createBoxMode == MenuDetailsBoxMode::Use;
}

bool CraftingMenuPart::ShowCancelButton(Ref<GUIBox> origin) {
    return !origin.IsNull() && origin == createBox && CreateBoxUsed();
}

// Builds on `ShowOKButton`, so for any box but a crafting details box the answer is false without
// looking at the recipe.
bool CraftingMenuPart::IsOKButtonActive(Ref<GUIBox> origin) {
    return ShowOKButton(origin) && CanCreateNow(SelectedRecipe());
}

// Choosing

void CraftingMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (!origin.IsNull() && origin == createBox) {
        ChooseCreate(index);
    } else {
        TypeBrowserMenuPart::ChoiceSelected(index, origin);
    }
}

void CraftingMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    if (origin == typeBox) {
        current = index;
        ShowDescription(typeBox);
        // Remembered per parent type, so each level of types has its own last selection.
        lastTypeSelection.Set(currentParentType, current);
        if (display == MenuBoxDisplay::Multi) {
            ShowContents(/*openFocused=*/false);
        }
    } else if (origin == contentBox) {
        current2 = index;
        ShowDescription(contentBox);
        // Only a selection in the focused box counts as seen. While the user browses types with
        // `Multi`, the recipes change beside them and keep their marks.
        if (contentBox->Focused()) {
            UnmarkSelection();
        }
        // With `Sequence` the details follow the selection only once they are open; moving through
        // the recipes must not open them.
        if (displayText == MenuBoxDisplay::Multi ||
            (displayText == MenuBoxDisplay::Sequence && GUIBox::IsActive(createBox))) {
            ShowDetails(/*openFocused=*/false);
        }
    } else if (origin == createBox) {
        current3 = index;
    }
}

void CraftingMenuPart::TypeChosen() {
    switch (display) {
        case MenuBoxDisplay::Same:
            // The one box passes from the types to the recipes. It must be handed over before
            // `ShowContents`, which then fills it, and `typeBox` must be emptied so that the box
            // belongs to one level only.
            contentBox = typeBox;
            typeBox = {};
            ShowContents(/*openFocused=*/true);
            FocusRecipes();
            break;
        case MenuBoxDisplay::Sequence:
            ShowContents(/*openFocused=*/true);
            FocusRecipes();
            break;
        case MenuBoxDisplay::Multi:
            // The recipes are already open, since `SelectionChanged` shows them for each selected
            // type; only the focus moves.
            FocusRecipes();
            break;
        case MenuBoxDisplay::One:
            // Only starts the closing. `Closed` opens the recipes once the box has gone.
            typeBox->InitOut();
            break;
    }
}

void CraftingMenuPart::ChooseContent(int index) {
    current2 = index;
    auto recipe = As<CraftingRecipeShortcut>(entries[index]);
    if (!recipe) {
        Cancel(contentBox);
        return;
    }
    // Without a details step the recipe is crafted straight from the list, and nothing happens
    // when it cannot be.
    if (!CreateBoxUsed()) {
        if (CanCreateNow(recipe)) {
            Craft(recipe, contentBox);
        }
        return;
    }
    switch (displayText) {
        case MenuBoxDisplay::Same:
            createBox = contentBox;
            contentBox = {};
            ShowDetails(/*openFocused=*/true);
            break;
        case MenuBoxDisplay::Sequence:
            ShowDetails(/*openFocused=*/true);
            createBox->SetFocus();
            break;
        case MenuBoxDisplay::One:
            // As with the types, `Closed` opens the details after this box has gone. The types'
            // box closes now with `None`, so it triggers no follow-up.
            contentBox->InitOut();
            if (closeTypeBox) {
                CloseActive(typeBox, GUIBoxClosingBehaviour::None);
            }
            break;
        case MenuBoxDisplay::Multi:
            if (createBox) {
                createBox->SetFocus();
            }
            break;
    }
}

// Going back

void CraftingMenuPart::CloseActive(Ref<GUIBox> box, GUIBoxClosingBehaviour behaviour) {
    if (GUIBox::IsActive(box)) {
        box->InitOut(behaviour);
    }
}

void CraftingMenuPart::Cancel(Ref<GUIBox> origin) {
    CheckContentMarks();
    if (origin == typeBox) {
        if (!LeaveTypeLevel(StartParentType()) && screen) {
            screen->Close();
        }
    } else if (origin == contentBox) {
        // With tabs or no types box there is no level above the recipes, so going back leaves the
        // screen.
        if (typeDisplay != MenuTypeDisplay::GUIBox) {
            if (screen) {
                screen->Close();
            }
            return;
        }
        StepBack(contentBox, typeBox, display, [this] { ShowTypes(); });
        // The recipes give way to the types here, and details of a recipe no longer listed would
        // be left standing.
        if (display == MenuBoxDisplay::Same || display == MenuBoxDisplay::One) {
            CloseActive(createBox, GUIBoxClosingBehaviour::None);
        }
    } else if (origin == createBox && CreateBoxUsed()) {
        StepBack(createBox, contentBox, displayText, [this] { ShowContents(/*openFocused=*/true); });
    }
}

// The boxes' reports

void CraftingMenuPart::Closed(Ref<GUIBox> origin) {
    if (!IsOwnBox(origin)) {
        return;
    }
    // `Default` means a step forward, `Cancel` a step back, `Root` a return to the types, and
    // `None` and `Exit` open nothing. With both displays at `One`, accepting a type closes its box
    // with `Default` and opens the recipes; cancelling there closes them with `Cancel` and brings
    // the types back.
    const auto behaviour = origin->closingBehaviour;
    const bool exit = behaviour == GUIBoxClosingBehaviour::Exit;
    if (origin == typeBox) {
        typeBox = {};
        if (!exit && behaviour == GUIBoxClosingBehaviour::Default && display == MenuBoxDisplay::One) {
            ShowContents(/*openFocused=*/true);
            FocusRecipes();
        }
    } else if (origin == contentBox) {
        contentBox = {};
        if (exit) {
            return;
        }
        if (behaviour == GUIBoxClosingBehaviour::Cancel && typeDisplay == MenuTypeDisplay::GUIBox &&
            display == MenuBoxDisplay::One) {
            ShowTypes();
        } else if (behaviour == GUIBoxClosingBehaviour::Default && displayText == MenuBoxDisplay::One &&
                   CreateBoxUsed()) {
            ShowDetails(/*openFocused=*/true);
        }
    } else {
        // `IsOwnBox` let the box through and the other two are ruled out, so this is the details
        // box.
        createBox = {};
        if (exit || displayText != MenuBoxDisplay::One || !CreateBoxUsed()) {
            return;
        }
        if (behaviour == GUIBoxClosingBehaviour::Cancel) {
            ShowContents(/*openFocused=*/true);
            FocusRecipes();
        } else if (behaviour == GUIBoxClosingBehaviour::Root) {
            // The focus went to the types while the details were open. The recipes return in their
            // place, unfocused, and the types keep the focus.
            ShowContents(/*openFocused=*/false);
            if (typeBox) {
                typeBox->SetFocus();
            }
        }
    }
}

void CraftingMenuPart::FocusGained(Ref<GUIBox> origin) {
    CheckContentMarks();
    if (origin.IsNull()) {
        return;
    }
    // Returning to the types undoes the steps below them. `Sequence` closes the lower boxes, and
    // details that had replaced the recipes make room for them again.
    if (origin == typeBox && GUIBox::IsActive(typeBox)) {
        ShowDescription(typeBox);
        if (display == MenuBoxDisplay::Sequence) {
            CloseActive(contentBox, GUIBoxClosingBehaviour::None);
            CloseActive(createBox, GUIBoxClosingBehaviour::None);
        }
        if (!GUIBox::IsActive(createBox) || !CreateBoxUsed()) {
            return;
        }
        switch (displayText) {
            case MenuBoxDisplay::Sequence:
                createBox->InitOut(GUIBoxClosingBehaviour::None);
                break;
            case MenuBoxDisplay::One:
                createBox->InitOut(GUIBoxClosingBehaviour::Root);
                break;
            case MenuBoxDisplay::Same:
                // The reverse of the handover in `ChooseContent`: the shared box becomes the
                // recipes' box again and is refilled.
                contentBox = createBox;
                createBox = {};
                ShowContents(/*openFocused=*/false);
                break;
            case MenuBoxDisplay::Multi:
                break;
        }
    } else if (origin == contentBox && GUIBox::IsActive(contentBox)) {
        ShowDescription(contentBox);
        UnmarkView();
        UnmarkSelection();
        if (displayText == MenuBoxDisplay::Sequence && CreateBoxUsed()) {
            CloseActive(createBox, GUIBoxClosingBehaviour::None);
        }
    }
}

}  // namespace QarnFramework::Menu::Parts
