#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class ManagerMenuItemType : int { DefaultAction, ChangeTypes, ShortcutSlot, GlobalEvent, GameEvent, Close, Back };

/// A button of a manager part, which steers the other parts of its screen.
class ManagerMenuItem : public BaseData {
    QARN_DECLARE(ManagerMenuItem);

public:
    ManagerMenuItemType type = ManagerMenuItemType::DefaultAction;
    bool useOnSelection = false;  ///< Takes effect already when highlighted.
    bool backAfterUse = false;
    Ref<MenuActionSetting> defaultAction = MakeDefault();
    bool changeItemTypes = false;
    List<int> itemTypeID;
    bool changeAbilityTypes = false;
    List<int> abilityTypeID;
    Ref<QarnFramework::ShortcutSlot> slot;
    bool ownSlotLayout = false;
    int eventID = 0;
    Ref<AssetSource<QarnGameEvent>> gameEvent;
    bool useReq = false;
    int reqID = 0;
    bool reqHide = false;
    Ref<ContentButton> button = MakeDefault();
    Ref<ContentLayout> assignedSlotLayout;

    /// What the button's slot shows for the screen's user; none for other buttons.
    virtual Ref<IShortcut> GetSlotShortcut(Ref<BaseMenuPart> part);
    virtual Ref<ChoiceContent> CreateButton(Ref<BaseMenuPart> part, Ref<ContentLayout> layout,
                                            Ref<ContentLayout> assignedLayout);
    virtual void Selected(Ref<BaseMenuPart> part, bool isAccepted);
    bool CheckRequirement() const;
    /// Lifts what any button imposed on the parts of the screen, the manager part's own included.
    static void Clear(Ref<BaseMenuPart> part, bool refresh);
};

}  // namespace QarnFramework

namespace QarnFramework::Menu::Parts {

/// A list of buttons that give the other parts of the screen other actions or types, assign shortcut slots, call
/// events or close the screen.
class ManagerMenuPart : public BaseMenuPart, public virtual IChoiceSimple, public virtual IChoiceDrop {
    QARN_DECLARE(ManagerMenuPart);

public:
    int guiBoxID = 0;
    float checkTimeout = 1;  ///< Real seconds between two checks of the buttons' requirements.
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentLayout> assignedSlotLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    List<Ref<ManagerMenuItem>> item;

    bool showSlotInfo = false;
    int slotInfoBoxID = 0;
    int slotInfoHudID = 0;
    bool slotInfoShowTooltip = false;
    bool slotInfoShowEmptySlot = false;
    List<Ref<TextImageDescriptionContent>> slotInfoEmptySlotContent;
    bool slotInfoShowOtherButtons = false;
    List<Ref<TextImageDescriptionContent>> slotInfoOtherButtonContent;

    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    bool IsOpened() override;
    bool IsClosed() override { return !box; }
    bool Controlable() override { return IsOpened(); }
    bool ShowFirstDescription() override;
    void ResetSelection() override { current = 0; }
    bool FocusFirst() override;
    bool IsFocused() override;

    bool Tick(Ref<GUIBox> origin) override;
    bool UnfocusedTick(Ref<GUIBox> origin) override;
    bool NotControlableTick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;

    void ShowSlotInfo();
    int Selection() const { return current; }
    /// The item behind a shown choice; none outside the list.
    Ref<ManagerMenuItem> ItemOf(int choiceIndex) const;

private:
    void ShowList();
    void CheckRequirements();
    void ShowDescriptionOf(int index);
    void SubscribeShortcuts(Ref<Combatant> user);
    void CloseSlotInfo();

    Ref<GUIBox> box;
    Ref<GUIBox> slotInfoBox;
    int current = 0;
    List<Ref<ChoiceContent>> choice;
    List<int> choiceAction;  ///< The item behind each shown choice.
    List<bool> lastCheck;    ///< For each item, whether it was active at the last check.
    float checkTimestamp = -1;
    Ref<Combatant> subscribed;
};

}  // namespace QarnFramework::Menu::Parts
