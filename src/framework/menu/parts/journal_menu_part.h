#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/data_type.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// A part that browses what the player knows level by level: a tree of types, one or two lists below them and, for
/// most parts, the details of the chosen entry. Each level can have a box of its own; how one level hands over to the
/// next (the lower one takes the upper one's box, replaces it, follows it beside it, or opens beside it on demand) is
/// carried out here, and the concrete part says what each level lists and shows.
///
/// Level 0 holds the types, in `box`; the levels below use `box2`, `box3` and `box4` and the selections `current2`,
/// `current3` and `current4`. In the type list -2 is the entry for all types and -1 no type or, as an action, the back
/// entry; a list level keeps an empty slot in its contents at the index of its back entry.
class JournalMenuPart : public BaseMenuPart, public virtual IChoiceSimple, public virtual ITabChoice {
    QARN_DECLARE(JournalMenuPart);

public:
    using BaseMenuPart::Show;

    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    bool IsOpened() override;
    bool IsFocused() override;
    bool IsClosed() override;
    bool Controlable() override { return IsOpened(); }
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant> /*old*/) override {}
    void Close(bool closeImmediately) override;
    void ResetSelection() override;

    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void TabChanged(int index, Ref<GUIBox> tabBox) override;

    /// The box of a level, or none.
    Ref<GUIBox> BoxOf(int level) const;
    /// The selection of a level; for a details level what it shows (a page, an entry).
    int SelectionOf(int level) const;
    /// The type list as it was last built.
    const List<int>& TypeList() const { return typeList; }
    int ParentType() const { return currentParentType; }
    /// The type shown where types have no box of their own; -1 for none.
    int ShownType() const { return tmpTypeID; }

protected:
    // The levels.
    /// The settings of the type level.
    virtual const TypeBrowsingOptions& Types() = 0;
    /// The number of levels, the types counted.
    virtual int LevelCount() = 0;
    /// Whether the last level shows one entry's details rather than a list.
    virtual bool HasDetails() { return true; }
    /// How `level` hands over to the level below it.
    virtual MenuBoxDisplay Display(int level) = 0;
    /// The GUI box setting of a level's box; the setting of a level that shares the box below it is overwritten.
    virtual int& BoxSetting(int level) = 0;
    /// Fills the choices of a list level below the types, and the contents parallel to them.
    virtual void BuildList(int level) = 0;
    /// The choices of a list level; an empty list for the details.
    virtual List<Ref<ChoiceContent>>& ChoicesOf(int level) = 0;
    /// Whether the choice at `index` of a list level names an entry rather than the back entry.
    virtual bool HoldsEntry(int level, int index) = 0;
    /// What the description of a list level's entry shows; none for the back entry.
    virtual Ref<IContentSimple> EntryContent(int level, int index) = 0;
    virtual std::string Title(int level) = 0;
    virtual Ref<HeaderContent> Header(int level) = 0;
    /// Puts the details of the selected entry into the details box.
    virtual void ShowDetailsIn(Ref<GUIBox> /*box*/) {}
    /// The selection of a level whose list is empty.
    virtual int EmptySelection(int /*level*/) { return -1; }
    /// Whether a list level follows the cursor of the level above it while it is open beside it on demand.
    virtual bool FollowsInSequence(int /*level*/) { return true; }
    /// Whether showing `shown` closes the box of the upper level `upper`.
    virtual bool ShowingCloses(int /*shown*/, int /*upper*/) { return false; }
    /// The list level whose selection describes what the box of `level` shows; -1 for none.
    virtual int DescribedBy(int level);
    /// Whether the type box hands over to the level below it under `One` whatever it was closed with, not only after
    /// a plain close.
    virtual bool AnyTypeBoxCloseHandsOver() { return false; }
    /// Whether the box below the types reports its selection when a chosen type hands the focus over to it.
    virtual bool SelectsAfterTypeChoice() { return true; }
    /// Whether the first focus goes to the box below the types.
    virtual bool StartFocused() { return false; }
    /// An entry of a list level was accepted; by default the next level takes over.
    virtual void ChooseEntry(int level, int index);
    virtual void DetailsChosen(int /*index*/) {}
    virtual void DetailsSelectionChanged(int /*index*/) {}
    /// Keys of the details box; true when one was used.
    virtual bool TickDetails(Ref<GUIBox> /*origin*/) { return false; }

    // The types, as the registry and the journal behind them know them.
    virtual QarnDataType TypeKind() = 0;
    virtual Ref<TypeTreeData> TypeAt(int id) = 0;
    virtual int TypeCount() = 0;
    /// The types right below `parent` that hold something; -2 for every type that holds something.
    virtual List<int> KnownTypes(int parent) = 0;
    virtual bool HoldsType(bool checkParent, int id, bool onlyNew) = 0;
    virtual bool HoldsNewTypes(const List<int>& types) = 0;
    /// Whether anything is known at all.
    virtual bool HoldsAnything() = 0;
    /// Whether the type entries need the screen's user.
    virtual bool TypesNeedUser() { return false; }
    /// The journal whose changes the part follows; none for a part that follows none.
    virtual Ref<JournalHandler> Journal() { return {}; }
    /// The level whose entries carry the new marks; -1 for none.
    virtual int MarkedLevel() { return -1; }
    virtual void UnmarkView() {}
    virtual void UnmarkSelection() {}
    /// Starts and stops following the models that the part shows.
    virtual void Follow(bool on);

    // For the concrete parts.
    void CreateTypeList();
    void CreateTypeChoices();
    void ShowLevel(int level, bool openFocused);
    /// The types whose entries the list below the types gathers, one after the other; -1 stands for all of them.
    List<int> GatheredTypes();
    /// Reads a button of the older form, a bare array of language entries under `key`.
    static void UpgradeButton(Ref<DataObject> data, const std::string& key, Ref<ContentButton>& button);
    /// The title of the level below the types, with "%n" as the name of the type it shows.
    std::string TypeNamedTitle(bool useTitle, const List<std::string>& title);
    /// Text of the current language in a list per language.
    static std::string InLanguage(const List<std::string>& texts);
    int StartParent();
    bool Active(int level) const;
    bool IsTypeBox() { return Types().typeDisplay == MenuTypeDisplay::GUIBox; }
    Ref<Combatant> MenuUser() const;
    bool IsDetails(int level) { return HasDetails() && level == LevelCount() - 1; }
    int LevelOf(Ref<GUIBox> origin) const;
    Ref<GUIBox>& BoxAt(int level);
    int& SelectionAt(int level);
    /// Puts the choices into the box, in place when it already shows a dialogue.
    void SetListContent(Ref<GUIBox> box, const std::string& text, const std::string& name,
                        std::optional<List<Ref<ChoiceContent>>> choices, int selection, Ref<IPortrait> portrait);
    /// Closes the active boxes of `level` and the ones below it.
    void CloseFrom(int level, GUIBoxClosingBehaviour behaviour);
    virtual void CancelIn(int level);
    /// Shows the description of what the box of `level` has selected.
    void ShowDescription(int level);

    Ref<GUIBox> box;
    Ref<GUIBox> box2;
    Ref<GUIBox> box3;
    Ref<GUIBox> box4;
    int tmpTypeID = -1;
    int current = 0;
    int current2 = 0;
    int current3 = 0;
    int current4 = 0;
    List<Ref<ChoiceContent>> typeChoice;
    List<int> typeAction;
    List<int> typeList;
    int currentParentType = -1;
    OrderedMap<int, int> lastTypeSelection;
    /// What `ChoicesOf` gives for a level without choices.
    List<Ref<ChoiceContent>> noChoices;

private:
    void ShowTypes();
    void ShowList(int level, bool openFocused);
    void ShowDetails(int level, bool openFocused);
    void OpenBox(int level, bool openFocused);
    void CloseShowingUpper(int level);
    void FocusAndSelect(int level);
    void FollowSelection(int level);
    void ChooseType(int index);
    void HandOver(int level);
    void GoBack(int level);
    void ChangeTypeKey(int change, Ref<GUIBox> origin);
    void KeepShownType();
    Ref<IContentSimple> TypeContent(int index);
};

}  // namespace QarnFramework::Menu::Parts
