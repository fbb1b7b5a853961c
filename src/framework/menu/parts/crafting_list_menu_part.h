#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class CraftingListMenuItemType : int { Back, Cancel, Create, Clear, Items };

/// One configured entry of the crafting list box: a button, or the place where the list's entries stand.
class CraftingListMenuItem : public BaseData {
    QARN_DECLARE(CraftingListMenuItem);

public:
    CraftingListMenuItemType type = CraftingListMenuItemType::Back;
    bool useKey = false;
    int keyID = 0;
    bool ownContent = false;
    List<Ref<TextImageDescriptionContent>> button;
    bool isButtonList = true;
    Ref<TitleContentLayout> contentLayout =
        Make<TitleContentLayout>(ContentLayoutType::None, ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<PlaceCustomChoiceSkin> customSkin = MakeDefault();

    /// Whether this entry's own key went down this frame.
    bool KeyPressed() const;
};

}  // namespace QarnFramework

namespace QarnFramework::Menu::Parts {

/// Shows what the user has put together on the crafting list, crafts from it, clears it or takes entries back. Leaving
/// the part in any way gives the list's content back to the inventory.
class CraftingListMenuPart : public BaseMenuPart, public virtual IChoiceSimple, public virtual IChoiceDrop {
    QARN_DECLARE(CraftingListMenuPart);

public:
    bool closeAfter = false;
    bool closeAfterNoReturn = false;
    bool closeAfterAll = false;
    int guiBoxID = 0;
    CraftingListCreationType creationType = CraftingListCreationType::Exact;
    bool consumeUnused = false;
    bool onlyKnownRecipes = false;
    bool receiveDrops = false;
    Ref<QuantityCall> addQuantity;
    bool useTitle = false;
    List<std::string> title;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    List<Ref<CraftingListMenuItem>> button;

    using BaseMenuPart::Show;
    void Show(Ref<MenuScreen> owner) override;
    bool IsOpened() override;
    bool IsClosed() override { return box.IsNull(); }
    bool Controlable() override { return IsOpened(); }
    bool IsFocused() override;
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;

    void Show() override;
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;

    /// The list entry of the selected choice, or none.
    Ref<IShortcut> GetSelectedItem() const;
    Ref<GUIBox> Box() const { return box; }
    const List<int>& Actions() const { return actions; }

private:
    Ref<ChoiceContent> ItemButton(Ref<CraftingListMenuItem> item, Ref<ContentButton> fallback);
    void AddListChoices(Ref<CraftingListMenuItem> item, Ref<Combatant> user);
    void CreateFromList();
    void ClearList();
    void ShowDescription();
    /// Follows the changes of the crafting list of `user`.
    void Follow(Ref<Combatant> user);
    void Unfollow();
    /// Stops following the list and gives its content back to the inventory.
    void LetGo();

    Ref<GUIBox> box;
    List<Ref<ChoiceContent>> choices;
    List<int> actions;
    std::optional<List<Ref<IShortcut>>> items;
    int current = 0;
    Ref<Combatant> followed;
};

}  // namespace QarnFramework::Menu::Parts
