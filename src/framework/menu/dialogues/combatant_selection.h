#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// How a combatant looks as a choice.
class CombatantChoiceLayout : public BaseData {
    QARN_DECLARE(CombatantChoiceLayout);

public:
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    bool addHUDElements = false;
    bool useHUD = false;
    int hudID = 0;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;
    List<Ref<HUDStatus>> informationElement;

    void SetData(Ref<DataObject> data) override;
    Ref<ChoiceContent> GetChoiceContent(Ref<Combatant> combatant) const;
    List<Ref<HUDStatus>> GetStatusElements() const;
    void CheckBars();
};

/// The dialogue that picks a combatant: as a target, a receiver, a menu's user, or for a caller's own purpose.
class CombatantSelection : public BaseIndexData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(CombatantSelection);

public:
    std::string name;
    int guiBoxID = 0;
    bool onlyBattle = true;
    bool onlyAvailable = false;
    bool battleSorted = false;
    bool showHiddenMembers = false;
    bool rememberSelection = false;
    bool autoAcceptOne = false;
    Ref<AddBackButton> backButton = MakeDefault();
    Ref<ContentLayout> backLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ChoiceMessage> message = MakeDefault();
    bool ownCombatantChoice = false;
    Ref<CombatantChoiceLayout> combatantChoice;

    CombatantSelection() = default;
    explicit CombatantSelection(std::string name) : name(std::move(name)) {}

    void SetData(Ref<DataObject> data) override;
    void ShowUse(Ref<IShortcut> used, Ref<BaseMenuPart> part, bool asAction, bool stayOpen);
    void ShowGive(Ref<IShortcut> given, Ref<BaseMenuPart> part, Ref<QuantityCall> quantity);
    void ShowMenu(Ref<ButtonListMenuItem> item, Ref<BaseMenuPart> part);
    void ShowSelect(Ref<Combatant> user, NotifyCombatant onChosen, bool cancellable);
    /// `offered` is only read: building the choices keeps a copy without empty or hidden entries, so the caller's list
    /// never changes and a later change to it does not reach an open selection.
    void ShowSelect(const List<Ref<Combatant>>& offered, NotifyCombatant onChosen, bool cancellable);
    void ShowSelect(const List<Ref<Combatant>>& offered, NotifyCombatant onChosen, NotifyCombatant onSelected,
                    bool cancellable);
    void ShowSelect(const List<Ref<Combatant>>& offered, NotifyCombatant onChosen, NotifyCombatant onSelected,
                    CheckCombatant isActive, bool cancellable);
    void Show() override;
    Ref<GUIBox> Box() const { return box; }
    void Clear();
    /// The members of the combatant's group that are offered, in a new list: the group's own lists never change.
    List<Ref<Combatant>> GetGroup(Ref<Combatant> combatant) const;
    /// The box text; writes the title.
    std::string Message();
    /// The number of combatant choices; a whole-group choice counts as two, so that it is never taken alone.
    int CreateChoices();
    bool Tick(Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void Open();
    void GiveTo(Ref<Combatant> receiver, Ref<BaseMenuPart> part);
    bool IsUseMode() const { return shortcut && !isGiving; }
    bool IsGroupUse() const;
    /// The combatants that a use reaches: all offered ones for a group target, else the chosen one.
    List<Ref<Combatant>> UseTargets() const;
    void ReportSelection(int index);
    void DoCloseSelection(bool closed);

    Ref<GUIBox> box;
    List<Ref<ChoiceContent>> choice;
    List<Ref<Combatant>> targets;  ///< The combatant behind each choice; none for the back button.
    int selection = 0;
    int current = -1;
    bool canCancel = true;
    std::string tmpTitle;
    int backIndex = -1;  ///< The choice of the back button, or -1.
    bool chosenInBox = false;

    Ref<BaseMenuPart> menuOrigin;
    Ref<ButtonListMenuItem> menuItem;
    Ref<IShortcut> shortcut;
    bool isGiving = false;
    Ref<QuantityCall> giveCall;
    bool useAction = true;
    bool keepOpen = false;
    NotifyCombatant callback;
    NotifyCombatant selectionChangedCallback;
    CheckCombatant checkCanUse;
};

}  // namespace QarnFramework
