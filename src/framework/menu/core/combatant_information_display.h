/*
 * Describes how combatants are turned into dialogue or bestiary content for a GUI box. A display
 * holds a list of pages and the keys that turn them, and a caller passes it the combatant or list
 * together with a page index. New content comes from the Get methods, while the Update methods
 * take content that already exists, so a caller can refresh an open box without replacing what it
 * holds. The displays differ in whom they cover: one combatant, members of its group chosen by a
 * scope, or a list handed in by the caller.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework {

/// One page of status elements, for a combatant or as choices for several.
class CombatantPage : public BaseData {
    QARN_DECLARE(CombatantPage);

public:
    bool useTitle = false;
    List<std::string> title;
    bool useHUD = false;
    int hudID = 0;
    float minUpdateTimeout = 0;
    List<Ref<HUDStatus>> statusElement;

    // The page methods are const: building or updating content leaves the page's own settings as
    // they are, so one page can serve several boxes.
    std::string GetTitle(Ref<Combatant> combatant) const;
    List<Ref<HUDStatus>> GetHUDElements() const;
    float GetHUDMinUpdateTimeout() const;

    Ref<DialogueContent> GetCombatantPage(Ref<IChoice> parent, Ref<Combatant> combatant, Ref<IPortrait> portrait) const;
    Ref<DialogueContent> GetCombatantPage(Ref<IChoice> parent, Ref<Combatant> combatant, MenuCombatantScope scope,
                                          bool isButton, bool showChoiceIcon, Ref<CustomChoiceSkin> customSkin) const;
    Ref<DialogueContent> GetCombatantPage(Ref<IChoice> parent, const List<Ref<Combatant>>& list, bool isButton,
                                          bool showChoiceIcon, Ref<CustomChoiceSkin> customSkin) const;
    void UpdateCombatantPage(Ref<DialogueContent> content, Ref<Combatant> combatant, Ref<IPortrait> portrait) const;
    void UpdateCombatantPage(Ref<DialogueContent> content, Ref<Combatant> combatant, MenuCombatantScope scope,
                             bool isButton, bool showChoiceIcon, Ref<CustomChoiceSkin> customSkin) const;
    void UpdateCombatantPage(Ref<DialogueContent> content, const List<Ref<Combatant>>& list, bool isButton,
                             bool showChoiceIcon, Ref<CustomChoiceSkin> customSkin) const;

    /// A page limited to what the bestiary knows; without a combatant an empty one.
    Ref<BestiaryHUDContent> GetBestiaryPage(Ref<IChoice> parent, Ref<Combatant> combatant, int portraitType,
                                            bool showOkCancel) const;
    void UpdateBestiaryPage(Ref<BestiaryHUDContent> content, Ref<IChoice> parent, Ref<Combatant> combatant,
                            int portraitType) const;

private:
    List<Ref<ChoiceContent>> CombatantChoices(const List<Ref<Combatant>>& list, bool isButton,
                                              Ref<CustomChoiceSkin> customSkin) const;
    /// The first listed combatant's title; the bare title without one.
    std::string ListTitle(const List<Ref<Combatant>>& list) const;
};

/// Pages about a combatant, for a box that somebody else owns.
class BaseCombatantInformationDisplay : public BaseData {
    QARN_DECLARE(BaseCombatantInformationDisplay);

public:
    Ref<PageKeys> pageKeys = MakeDefault();
    // Starts with one page, so page turning stays off until a second is added: the menu part
    // ignores page keys below two pages.
    List<Ref<CombatantPage>> page{Make<CombatantPage>()};

    // Neither display below overrides this, so both load their data through it.
    void SetData(Ref<DataObject> data) override;
    // `index` counts from zero into `page`. The menu part passes its own page number and wraps it
    // at the list's end.
    virtual Ref<DialogueContent> GetPage(Ref<IChoice> parent, Ref<Combatant> combatant, int index);
    virtual void UpdatePage(Ref<DialogueContent> content, Ref<Combatant> combatant, int index);
    // Bestiary pages deal with a single combatant, so there is no scope or list here, and the two
    // displays below inherit this unchanged.
    virtual Ref<BestiaryHUDContent> GetBestiaryPage(Ref<IChoice> parent, Ref<Combatant> combatant, int portraitType,
                                                    int index, bool showOkCancel);
    virtual void UpdateBestiaryPage(Ref<BestiaryHUDContent> content, Ref<IChoice> parent, Ref<Combatant> combatant,
                                    int portraitType, int index);
};

/// Pages about a combatant, or about some members of its group.
class CombatantInformationDisplay : public BaseCombatantInformationDisplay {
    QARN_DECLARE(CombatantInformationDisplay);

public:
    // Read when the menu part creates its box. A change made while that box is active takes effect
    // with the next box.
    int guiBoxID = 0;
    // With `Current` the menu part refuses to start a combatant selection, so a part meant for
    // picking needs another scope.
    MenuCombatantScope scope = MenuCombatantScope::Current;
    bool isButton = false;
    bool allowDragSort = false;
    bool showChoiceIcon = false;
    Ref<CustomChoiceSkin> customSkin = MakeDefault();

    Ref<DialogueContent> GetPage(Ref<IChoice> parent, Ref<Combatant> combatant, int index) override;
    void UpdatePage(Ref<DialogueContent> content, Ref<Combatant> combatant, int index) override;
};

/// Pages about a given list of combatants.
class CombatantListInformationDisplay : public BaseCombatantInformationDisplay {
    QARN_DECLARE(CombatantListInformationDisplay);

public:
    bool isButton = false;
    bool showChoiceIcon = false;
    Ref<CustomChoiceSkin> customSkin = MakeDefault();

    using BaseCombatantInformationDisplay::GetPage;
    using BaseCombatantInformationDisplay::UpdatePage;
    // An overload beside the inherited virtual, not an override: code that holds the base type
    // cannot reach it.
    Ref<DialogueContent> GetPage(Ref<IChoice> parent, const List<Ref<Combatant>>& list, int index);
    void UpdatePage(Ref<DialogueContent> content, const List<Ref<Combatant>>& list, int index);
};

}  // namespace QarnFramework
