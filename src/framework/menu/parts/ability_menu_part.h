/*
 * Declares a menu part that pairs a box of ability types with a box of the user's abilities. The
 * protected overrides are the hooks through which the base browser learns the part's settings and
 * has its lists built; the one-line hooks return the matching public field, or an object reached
 * through it, on each call. The ability list keeps one element per entry of the ability box, so an
 * index coming from that box also addresses the list. Overrides set by another part, and the
 * closing after a use, are forwarded to inherited helpers.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/parts/type_browser_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the abilities of the screen's user by ability type, and uses them, or runs another action on them. The use
/// level of the selected ability can be changed by keys, and an ability can be dragged onto a combatant.
class AbilityMenuPart : public TypeBrowserMenuPart, public TypeBrowsingOptions, public virtual ITabChoice {
    QARN_DECLARE(AbilityMenuPart);

public:
    // After a use
    bool closeAfter = false;
    // Has no say in `ClosesAfterUse`, which reports `closeAfter` alone; it and `closeAfterAll`
    // only travel along as arguments when `CloseAfterUse` runs.
    bool closeAfterNoReturn = false;
    bool closeAfterAll = false;
    bool useScreenCom = false;
    bool animateUse = true;
    Ref<MenuActionSetting> defaultAction = MakeDefault();

    // The types
    bool onlyCombatantTypes = false;
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    // The box for the types, handed out by `TypeBoxSetting`; `guiBoxID2` below is the one for the
    // abilities, handed out by `ContentBoxSetting`. Swapping the two exchanges the boxes without a
    // compile error, as both are plain ints.
    int guiBoxID = 0;

    // The abilities
    int guiBoxID2 = 0;
    bool startFocused = false;
    bool showAbilityPortraits = false;
    int abilityPortraitTypeID = 0;
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    bool addAttacks = false;
    bool addCounter = false;
    bool addClass = false;
    bool addActive = true;
    bool addPassive = true;
    IncludeCheckType addTemporary = IncludeCheckType::Yes;
    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;

    // Dragging, clicking and tooltips
    bool enableDrag = false;
    bool enableClick = false;
    int clickCount = 2;
    bool enableTooltip = false;
    bool dragInactive = false;

    bool useNewContentLayout = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    // A separate object from `contentLayout` although both start with the same arguments, so
    // changing one leaves the other as it was.
    Ref<ContentLayout> newContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<HeaderTexts> headerTexts = MakeDefault();

    // The use level
    bool allowLvlChange = false;
    int increaseKey = 0;
    int decreaseKey = 0;
    bool loopLevels = false;

    bool useSubMenu = false;
    // Starts empty, unlike the members made with `MakeDefault()`. `ContentSubMenu` returns it only
    // with `useSubMenu`, so an empty result can mean either that the flag is off or that no sub
    // menu was set.
    Ref<SubMenu> subMenu;
    bool displayLevelPoints = false;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;
    List<Ref<HUDLevelPoints>> levelPointsElement;

    void SetData(Ref<DataObject> data) override;

    bool OnScreenCombatant() override { return useScreenCom; }
    using TypeBrowserMenuPart::Show;
    // This one-parameter overload would hide the inherited ones by name lookup; the using
    // declaration before it keeps them callable on this class.
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    QarnDataType TypeDataType() override { return QarnDataType::AbilityType; }
    void ClearOverrides(bool refresh) override { ClearUseOverrides(refresh); }
    // Returns the helper's result unchanged, as does the default action override below, so the
    // caller sees whether the override was taken.
    bool SetOverrideType(Ref<BaseMenuPart> backPart, const List<int>& types, bool focus) override {
        return SetUseOverrideType(backPart, types, focus);
    }
    bool SetOverrideDefaultAction(Ref<BaseMenuPart> backPart, bool backAfterUse, Ref<MenuActionSetting> action,
                                  bool focus) override {
        return SetUseOverrideAction(backPart, backAfterUse, action, focus);
    }

    bool Tick(Ref<GUIBox> origin) override;
    // Entries take no drops: the body is empty, and the audio type passed by reference keeps the
    // value the caller gave it.
    void ChoiceDropped(int /*index*/, Ref<GUIBox> /*origin*/, Ref<DragInfo> /*drag*/,
                       GUIBoxAudioType& /*playDropAudio*/) override {}
    void TabChanged(int index, Ref<GUIBox> box) override;
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    // Refuses each drop into the world, whatever is dragged. Only drops on a combatant have their
    // own handling in this part.
    bool DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) override { return false; }

    /// The listed abilities, parallel to the entries of the ability box; an empty one is the back entry.
    const List<Ref<AbilityShortcut>>& Abilities() const { return abilities; }
    const List<int>& AbilityTypes() const { return typeList; }
    int CurrentParentType() const { return currentParentType; }

protected:
    MenuTypeDisplay TypeDisplay() override { return typeDisplay; }
    MenuBoxDisplay BoxDisplay() override { return display; }
    bool StartFocused() override { return startFocused; }
    int TypeBoxSetting() override { return guiBoxID; }
    int ContentBoxSetting() override { return guiBoxID2; }
    void CreateTypeList() override;
    void CreateTypeChoices() override;
    void CreateContentChoices() override;
    std::string TypeTitle() override { return TypeBoxTitle(); }
    std::string ContentTitle() override;
    // Dereferences the header texts without a test, so they must be set even when no header is
    // wanted.
    Ref<HeaderContent> TypeHeader() override { return typeHeaderTexts->GetContent(); }
    Ref<HeaderContent> ContentHeader() override;
    Ref<TypeTreeData> TypeEntry(int type) override;
    Ref<IContentSimple> ContentEntryContent(int index) override;
    void UnmarkView() override;
    void UnmarkSelection() override;
    void Cancel(Ref<GUIBox> origin) override;
    GUIBoxAudioType TypeKeysAudio() override { return typeKeysAudioType; }
    Ref<SubMenu> ContentSubMenu() override { return useSubMenu ? subMenu : Ref<SubMenu>(); }
    bool ClosesAfterUse() override { return closeAfter; }
    // The qualified name is needed: inside this class `CloseAfterUse` finds the override without
    // parameters first, and a call with three arguments would not compile.
    void CloseAfterUse() override { BaseMenuPart::CloseAfterUse(closeAfter, closeAfterNoReturn, closeAfterAll); }

private:
    /// Whether the user holds abilities of a type that the part lists, or new ones.
    bool HasType(int type, bool subTypes, bool onlyNew);
    void CollectContent(List<Ref<AbilityShortcut>>& list);
    void AddChoice(Ref<AbilityShortcut> ability, Ref<MenuActionSetting> action, bool information);
    void ChooseType(int index) override;
    void ChooseContent(int index) override;
    void SetSelectionPreview() override;
    void CheckContentMarks() override;
    bool TickLevelKeys(Ref<GUIBox> origin);

    List<Ref<AbilityShortcut>> abilities;
};

}  // namespace QarnFramework::Menu::Parts
