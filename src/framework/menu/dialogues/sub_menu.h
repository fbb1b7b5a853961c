/*
 * Declares a configurable pop-up menu of actions and the items it is built from. An item pairs an
 * action with its key and look; the menu turns its items into choices for one shortcut and, as an
 * IChoice, receives the reports of the box that shows them. Settings are public, while the state
 * of the current opening is private.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// A button of a sub menu.
class SubMenuItem : public BaseData {
    QARN_DECLARE(SubMenuItem);

public:
    Ref<MenuActionSetting> action = MakeDefault();
    bool useKey = false;
    int keyID = 0;
    bool ownContent = false;
    List<Ref<TextImageDescriptionContent>> button;
    Ref<PlaceCustomChoiceSkin> customSkin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool CheckKey() const;
};

/// A small box of actions for the selected entry. The chosen one runs once the box has closed.
class SubMenu : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(SubMenu);

public:
    int keyID = 0;
    int guiBoxID = 0;
    bool onlyForUseable = false;
    bool onlyAvailable = true;
    bool showEmptyMenu = false;
    bool blockTooltips = false;
    bool closeOutOfBoxClick = false;
    bool blockFocus = true;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ChoiceMessage> message = MakeDefault();
    List<Ref<SubMenuItem>> item;

    bool CanUseSubMenu(Ref<IShortcut> selected, Ref<BaseMenuPart> part) const;
    /// True when a box is shown.
    bool Show(Ref<IShortcut> selected, Ref<BaseMenuPart> part, bool asAction);
    void Show() override;
    Ref<GUIBox> Box() const { return box; }
    void FocusLost(Ref<GUIBox> origin) override;
    void OutOfBoxClick(Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void CreateChoices();
    void ShowBox();
    bool BlocksFocus() const;
    void ReleaseBlocks();

    // Closed compares the reporting box with this one, so emptying it makes later reports of an
    // old box count for nothing.
    Ref<GUIBox> box;
    List<Ref<ChoiceContent>> choice;
    List<int> action;  ///< The item behind each choice.
    Ref<IShortcut> shortcut;
    Ref<BaseMenuPart> parent;
    // A position in `action`, not in `item`; -1 after a cancel.
    int current = 0;
    // Handed to the action's `Use`, and kept so that Show() can repeat the last opening.
    bool useAction = true;
};

}  // namespace QarnFramework
