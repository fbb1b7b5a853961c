/*
 * Lets the player put a shortcut into a slot, with one button per slot in a GUI box. The menu is
 * its own choice handler: the box reports ticks, selection changes, picks, cancelling and closing
 * back to the methods declared here. What a running dialogue works on, such as the shortcut and
 * the menu part, is held in the private fields between those calls.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/items/fwd.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// The button of one shortcut slot.
class AssignShortcutMenuItem : public BaseData {
    QARN_DECLARE(AssignShortcutMenuItem);

public:
    bool useKey = false;
    int keyID = 0;
    Ref<ShortcutSlot> slot = MakeDefault();
    Ref<ContentButton> button = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool CheckKey() const;
    bool Use(Ref<IShortcut> shortcut, bool remove2ndAssign, Ref<BaseMenuPart> part) const;
};

/// Puts a shortcut into a slot: a fixed one, or one that the player picks.
class AssignShortcutMenu : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(AssignShortcutMenu);

public:
    bool useSingleSlot = false;
    bool remove2ndAssign = false;
    Ref<ShortcutSlot> slot = MakeDefault();
    int guiBoxID = 0;
    Ref<AddBackButton> backButton = MakeDefault();
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ChoiceMessage> message = MakeDefault();
    // Starts with one default item, so a new menu already has a slot to offer.
    List<Ref<AssignShortcutMenuItem>> item{Make<AssignShortcutMenuItem>()};

    void SetData(Ref<DataObject> data) override;
    /// True when a box is shown.
    bool Show(Ref<IShortcut> selected, Ref<BaseMenuPart> part, Ref<SubMenu> origin, bool asAction);
    void Show() override;
    bool CheckKeys();
    void CreateChoices();
    bool Tick(Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void Forget();

    Ref<GUIBox> box;
    // Runs in parallel with `action`: with two items and the back button first, there are three
    // choices and `action` holds -1, 0, 1.
    List<Ref<ChoiceContent>> choice;
    List<int> action;  ///< The item behind each choice; -1 for the back button.
    Ref<IShortcut> shortcut;
    Ref<SubMenu> subMenu;
    Ref<BaseMenuPart> parent;
    int current = 0;
    bool useAction = true;
};

}  // namespace QarnFramework
