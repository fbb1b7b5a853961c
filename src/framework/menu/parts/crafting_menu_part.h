/*
 * Declares the menu part that puts a details box below the type and recipe levels of its base
 * class. The base asks for settings, data and reactions through the protected overrides, while the
 * GUI boxes report to the public ones, passing themselves as `origin`. The public fields are
 * configuration; the private ones hold the state of the details box and of a running craft.
 */
#pragma once

#include "framework/core/notify.h"
#include "framework/menu/parts/knowledge_browser_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Lists the recipes that the screen's user knows, by crafting type, and crafts the chosen one. Beside the type and
/// recipe boxes, a third box shows the chosen recipe's ingredients and outcome and can offer to create it.
class CraftingMenuPart : public KnowledgeBrowserMenuPart {
    QARN_DECLARE(CraftingMenuPart);

public:
    // With the defaults of both displays, types, recipes and details are all open together and
    // follow the selection.
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The recipes
    MenuBoxDisplay displayText = MenuBoxDisplay::Multi;
    // Replaced by `guiBoxID3` when the part is shown with `displayText` at `Same`, so the
    // configured value then has no effect.
    int guiBoxID2 = 0;
    bool enableRecipeTooltip = false;
    bool showRecipePortraits = false;
    int recipePortraitTypeID = 0;
    Ref<AddBackButton> backButton = MakeDefault();
    Ref<HeaderTexts> recipeHeaderTexts = MakeDefault();

    // The create box
    MenuDetailsBoxMode createBoxMode = MenuDetailsBoxMode::Use;
    int guiBoxID3 = 0;
    bool closeTypeBox = false;
    bool showCreatePortrait = false;
    int createPortraitTypeID = 0;
    bool useChoice = false;
    Ref<AddBackButton> textBackButton = MakeDefault();
    Ref<ContentLayout> textContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    // May stay empty; `CreateDetails` then uses a blank `ContentButton`.
    Ref<ContentButton> createButton;
    bool ownLayout = false;
    // Ignored without `ownLayout`; if empty despite it, the recipe's or the general layout is
    // used.
    Ref<CraftingRecipeLayout> layout;

    void SetData(Ref<DataObject> data) override;

    using TypeBrowserMenuPart::Show;
    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    bool IsOpened() override;
    bool IsClosed() override;
    bool IsFocused() override;
    bool FocusFirst() override;
    void ResetSelection() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    // Refreshes after a cancelled choice as well.
    void CombatantChoiceClosed(bool /*canceled*/) override { MarkRefresh(); }
    QarnDataType TypeDataType() override { return QarnDataType::CraftingType; }

    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override { return TickTypeKeys(origin); }
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> /*origin*/) override {}
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    // Recipes are neither moved nor handed over by dragging, so this and the two overrides below
    // do nothing with a drop.
    void ChoiceDropped(int /*index*/, Ref<GUIBox> /*origin*/, Ref<DragInfo> /*drag*/,
                       GUIBoxAudioType& /*playDropAudio*/) override {}
    bool DroppedOnCombatant(Ref<Combatant> /*combatant*/, Ref<DragInfo> /*drag*/) override { return false; }
    bool DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) override { return false; }

    Ref<GUIBox> CreateBox() const { return createBox; }
    int CurrentCreate() const { return current3; }
    const List<Ref<ChoiceContent>>& CreateChoices() const { return createChoice; }

protected:
    MenuBoxDisplay BoxDisplay() override { return display; }
    int TypeBoxSetting() override { return guiBoxID; }
    int ContentBoxSetting() override { return guiBoxID2; }
    void CreateContentChoices() override;
    Ref<HeaderContent> ContentHeader() override { return recipeHeaderTexts->GetContent(); }
    void Cancel(Ref<GUIBox> origin) override;
    void TypeChosen() override;
    // Extends the base's boxes by the details box. An empty reference is never an own box, not
    // even while `createBox` is empty too. `Closed` relies on this to tell its boxes apart.
    bool IsOwnBox(Ref<GUIBox> box) override {
        return TypeBrowserMenuPart::IsOwnBox(box) || (!box.IsNull() && box == createBox);
    }
    void ChooseContent(int index) override;
    void BeforeContentsShown() override;
    void ContentsShown() override;

    Ref<KnowledgeInventory> Owned() override;
    Ref<TypeTreeData> TypeEntry(int typeID) override;
    int TypeCount() override;
    bool HoldsAnything() override;
    Ref<MarkNewContent> MarkRule() override;

private:
    // Whether the details are a step of their own that the user enters and leaves. With `None`
    // there is no box, and with `HUD` it only stands beside the list, so accepting a recipe crafts
    // at once.
    bool CreateBoxUsed() const {
        return createBoxMode == MenuDetailsBoxMode::Use || createBoxMode == MenuDetailsBoxMode::Info;
    }
    Ref<CraftingRecipeShortcut> SelectedRecipe() const;
    bool CanCreateNow(Ref<CraftingRecipeShortcut> recipe);
    Ref<CraftingRecipeLayout> LayoutFor(Ref<CraftingRecipeShortcut> recipe);
    void CreateDetails();
    // Opens the box or updates the one already open; does nothing with `None`.
    void ShowDetails(bool openFocused);
    /// Focuses the recipe box and lets it react to its selection.
    void FocusRecipes();
    void ChooseCreate(int index);
    /// Crafts the recipe, keeping `box` from taking input until crafting has ended.
    void Craft(Ref<CraftingRecipeShortcut> recipe, Ref<GUIBox> box);
    void CraftingEnded(bool created);
    // Leaves the reference set; `Closed` clears it once the box has gone.
    void CloseActive(Ref<GUIBox> box, GUIBoxClosingBehaviour behaviour);

    // Empty while no details are shown. With `displayText` at `Same` it takes over the recipes'
    // box, and `contentBox` is empty meanwhile.
    Ref<GUIBox> createBox;
    // The selected index in `createChoice`, kept while the details are rebuilt.
    int current3 = 0;
    std::string createTitle;
    std::string createContent;
    Ref<IPortrait> createPortrait;
    List<Ref<ChoiceContent>> createChoice;
    // The box locked by `Craft`, set only until `CraftingEnded` unlocks it.
    Ref<GUIBox> craftingBox;
};

}  // namespace QarnFramework::Menu::Parts
