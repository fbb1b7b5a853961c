/*
 * Defines the parts a shop layout is made of and turns some of them into GUI content: the name
 * box, the buy and sell choice, and the pages on a combatant on offer. The ShopScreen passed in is
 * handed on as the IChoice of that content, and for the buy and sell choice it also supplies the
 * layout, the setting and whether anything can be bought or sold. The `SetData` overrides first
 * load the current form of the data, then take over values stored in older forms.
 */
#include "framework/items/trade/shop_layout_parts.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/text/header_texts.h"
#include "framework/items/trade/collection_texts.h"
#include "framework/items/trade/shop_layout.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

// The two fields shared by the parts derived from it; ShopBuyCombatantInfo has another base and so
// has no title here.
QARN_CLASS(ShopPart, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
    QARN_MEANS(useTitle, "The part's box shows `title` as its title.");
    QARN_MEANS(title,
               "The box's title in each language, with `useTitle`; \"%n\" is the shop's name (or, for the goods, the "
               "type or mode shown).");
}

// Its title also goes through ShopCodes, so "%d" and "%i" work there too, not just "%n" as in
// GetTitle.
QARN_CLASS(ShopNamePart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(inBuySell);
    QARN_MEANS(guiBoxID, "The GUI box of the shop's name.");
    QARN_MEANS(message,
               "The box's text in each language; in it \"%n\" stands for the shop's name, \"%d\" for its description "
               "and \"%i\" for its icon.");
    QARN_MEANS(inBuySell, "The name box opens with the buy and sell choice; off, only once a mode is chosen.");
}

QARN_CLASS(ShopBuySellPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showBackgrounds, contentLayout, headerTexts, button);
    QARN_MEANS(guiBoxID, "The GUI box of the buy and sell choice.");
    QARN_MEANS(showBackgrounds, "The shop's backgrounds show while the buy and sell choice is open.");
    QARN_MEANS(contentLayout, "How each choice is laid out.");
    QARN_MEANS(headerTexts, "Column headers shown above the choices.");
    QARN_MEANS(button, "The choices offered, each a mode (buy, sell, exit) with its text and icon.");
}

QARN_CLASS(ShopListPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(showPortraits, contentLayout, headerTexts, backButton, autoSelectItem, ownBackLayout, backLayout,
                contentSorter, enableDrag, enableClick, clickCount, enableTooltip, useCombatantLayout,
                ownCombatantChoice, combatantChoice);
    QARN_MEANS(guiBoxID, "The GUI box of the goods.");
    QARN_MEANS(showPortraits, "Each entry carries the thing's portrait of type `portraitTypeID`.");
    QARN_MEANS(portraitTypeID, "Which of a thing's portraits its entry shows, with `showPortraits`.");
    QARN_MEANS(contentLayout, "How each entry is laid out, with its price as its information.");
    QARN_MEANS(headerTexts, "Column headers shown above the goods.");
    QARN_MEANS(backButton, "Adds a back entry to the goods, first or last.");
    QARN_MEANS(autoSelectItem, "The list opens on a good rather than on the back entry.");
    QARN_MEANS(ownBackLayout, "The back entry is laid out by `backLayout` instead of `contentLayout`.");
    QARN_MEANS(backLayout, "How the back entry is laid out, with `ownBackLayout`.");
    QARN_MEANS(contentSorter, "The order of the goods, unless the player's sorting chooses another.");
    QARN_MEANS(enableDrag, "While buying, goods other than combatants can be dragged with the pointer.");
    QARN_MEANS(enableClick, "While buying, clicking a good `clickCount` times within the click time-out takes it.");
    QARN_MEANS(clickCount, "How many clicks take a good, with `enableClick`.");
    QARN_MEANS(enableTooltip,
               "Pointing at a good shows its tooltip, and the preview of the selected good shows as a tooltip.");
    QARN_MEANS(useCombatantLayout,
               "A combatant on offer is laid out as a combatant choice instead of by `contentLayout`.");
    QARN_MEANS(
        ownCombatantChoice,
        "With `useCombatantLayout`, the layout is `combatantChoice` instead of the text display settings' layout.");
    QARN_MEANS(combatantChoice, "How a combatant on offer is laid out, with `ownCombatantChoice`.");
}

QARN_CLASS(ShopDescriptionPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(always, showInBuySell, showInType, showInList);
    QARN_MEANS(guiBoxID, "The GUI box of the description.");
    QARN_MEANS(always, "The box stays open even when the selected entry has no description.");
    QARN_MEANS(showInBuySell, "The box shows while the buy and sell choice has the focus.");
    QARN_MEANS(showInType, "The box shows while the item types have the focus.");
    QARN_MEANS(showInList, "The box shows while the goods have the focus.");
}

QARN_CLASS(ShopBuyCombatantInfo, BaseCombatantInformationDisplay) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(asDialogue, showPortrait);
    QARN_MEANS(guiBoxID, "The GUI box of the information on a combatant on offer.");
    QARN_MEANS(asDialogue,
               "The box takes control, to be leafed through and closed; off, it only follows the selected combatant.");
    QARN_MEANS(showPortrait, "The pages show the combatant's portrait of type `portraitType`.");
    QARN_MEANS(portraitType, "Which of the combatant's portraits the pages show, with `showPortrait`.");
}

QARN_CLASS(ShopModeButton, BaseData) {
    QARN_STORED(type, button);
    QARN_MEANS(type, "What the choice does: buy, sell or leave the shop.");
    QARN_MEANS(button, "The choice's text and icon.");
}

QARN_CLASS(ShopTypePart, ShopPart) {
    QARN_STORED(enableTooltip, contentLayout, headerTexts, backButton, autoSelectType, typeSorter);
    QARN_MEANS(enableTooltip, "Pointing at an item type shows its tooltip.");
    QARN_MEANS(contentLayout, "How each item type is laid out.");
    QARN_MEANS(headerTexts, "Column headers shown above the item types.");
    QARN_MEANS(backButton, "Adds a back entry to the item types, first or last.");
    QARN_MEANS(autoSelectType, "The list opens on a type rather than on the back entry.");
    QARN_MEANS(typeSorter, "The order of the item types.");
}

namespace {

/// The shop's name, description and icon in a text.
std::string ShopCodes(const std::string& text, Ref<IContentSimple> shop) {
    // A missing shop turns the codes into empty text instead of failing. With the name "Smithy"
    // and the description "Fine blades", "%n: %d" becomes "Smithy: Fine blades"; without a shop it
    // becomes ": ".
    return Text::Replace(text, {{"%n", shop ? shop->GetName() : ""},
                                {"%d", shop ? shop->GetDescription() : ""},
                                {"%i", shop ? shop->GetIconTextCode() : ""}});
}

std::string ModeName(ShopMode mode) {
    switch (mode) {
        case ShopMode::Buy:
            return "Buy";
        case ShopMode::Sell:
            return "Sell";
        case ShopMode::Exit:
            return "Exit";
    }
    return {};
}

}  // namespace

// Takes the name from the caller, so the same part can be titled after the shop, an item type or a
// mode. A title "Shop: %n" with "Potions" gives "Shop: Potions"; with `useTitle` off the result is
// empty and `title` is not read.
std::string ShopPart::GetTitle(const std::string& name) {
    return useTitle ? Text::Replace(CollectionTexts::InLanguage(title), "%n", name) : std::string();
}

// Starts the message in each language as the bare code, so an unedited name box shows just the
// shop's name.
ShopNamePart::ShopNamePart() : message(PerLanguage("%n")) {}

Ref<GUIBox> ShopNamePart::GetBox(Ref<ShopScreen> shop, Ref<ShopSetting> setting) {
    auto box = Qarn::GUIBoxes()->Create(guiBoxID);
    // The box is for reading only and must not take the control from the boxes the player works
    // with.
    box->controlable = false;
    const auto title = useTitle ? ShopCodes(CollectionTexts::InLanguage(this->title), setting) : std::string();
    box->SetContent(Make<DialogueContent>(ShopCodes(CollectionTexts::InLanguage(message), setting), title, std::nullopt,
                                          Ref<IChoice>(shop)));
    return box;
}

ShopModeButton::ShopModeButton(ShopMode type) : type(type), button(Make<ContentButton>(ModeName(type))) {}

// Older data held the button's texts as a bare array.
void ShopModeButton::SetData(Ref<DataObject> data) {
    // Goes first, so that the older array, if there is one, has the last word on `button`.
    BaseData::SetData(data);
    if (data->ContainsArray<Ref<DataObject>>("languageInfo")) {
        button = Make<ContentButton>();
        button->DataUpgrade(data->GetFileArray("languageInfo"));
    }
}

Ref<GUIBox> ShopBuySellPart::GetBox(Ref<ShopScreen> shop, int shopID, int selection) {
    auto box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->SetContent(GetContent(shop, shopID, selection));
    return box;
}

// Builds one choice per entry of `button` in the same order, inactive ones included, so a position
// in the choices is also a position in `button`. For buy, sell and exit with nothing to buy and
// `buyWithoutItems` off, the first choice is inactive, and sell and exit stay at 1 and 2.
Ref<DialogueContent> ShopBuySellPart::GetContent(Ref<ShopScreen> shop, int /*shopID*/, int selection) {
    auto layout = shop->Layout();
    List<Ref<ChoiceContent>> choices;
    for (auto entry : button) {
        auto choice = contentLayout->GetChoiceContentForButton(entry->button);
        if (entry->type == ShopMode::Buy) {
            // The layout's switch comes first: with it on, `HasBuyable` is not even asked. An exit
            // entry matches neither branch and keeps the state it was created with.
            choice->SetActive(layout->buyWithoutItems || shop->HasBuyable());
        } else if (entry->type == ShopMode::Sell) {
            choice->SetActive(layout->sellWithoutItems || shop->HasSellable());
        }
        choices.Add(choice);
    }
    const auto name = useTitle ? ShopCodes(CollectionTexts::InLanguage(title), shop->Setting()) : std::string();
    auto content = Make<DialogueContent>("", name, choices, Ref<IChoice>(shop), selection);
    content->SetHeader(headerTexts->GetContent());
    return content;
}

// Returns the current language's text of the first entry with this mode; a second entry with the
// same mode is never reached. No matching entry, no button or no text for the language each give
// an empty string.
std::string ShopBuySellPart::GetName(ShopMode mode) {
    for (auto entry : button) {
        if (entry->type != mode) {
            continue;
        }
        auto texts = entry->button ? entry->button->button : List<Ref<TextImageDescriptionContent>>();
        const int language = CurrentLanguage();
        // With texts for languages 0 and 1 and the current language 2, the check fails and the
        // name is empty rather than read past the end.
        return texts.HasIndex(language) ? texts[language]->name : std::string();
    }
    return {};
}

// Older data had two switches for the back button.
void ShopTypePart::SetData(Ref<DataObject> data) {
    // The base load has to come first, or it could overwrite what the upgrade puts into
    // `backButton`.
    ShopPart::SetData(data);
    backButton->DataUpgrade(data, "addBack", "backFirst");
}

void ShopListPart::SetData(Ref<DataObject> data) {
    ShopPart::SetData(data);
    // An older name for the click switch; `clickCount` is not touched by it.
    data->Get("enableDoubleClick", enableClick);
    backButton->DataUpgrade(data, "addBack", "backFirst");
}

// Builds the page at `index` for the box on a combatant on offer. The combatant must exist when
// `showPortrait` is on, since its UI is asked for the portrait; off, the page gets an empty
// portrait.
Ref<GUIBoxContent> ShopBuyCombatantInfo::GetOfferPage(Ref<ShopScreen> shop, Ref<Combatant> combatant, int index) {
    // With two pages, index 2 gives an empty reference, so a caller has to check the result before
    // showing it.
    if (!page.HasIndex(index)) {
        return {};
    }
    auto portrait = showPortrait ? combatant->UI()->GetPortrait(portraitType) : Ref<IPortrait>();
    return page[index]->GetCombatantPage(Ref<IChoice>(shop), combatant, portrait);
}

// Refreshes content made by GetOfferPage in place rather than building it anew. Pass the index the
// content was built with, since the page at that index does the update.
void ShopBuyCombatantInfo::UpdateOfferPage(Ref<GUIBoxContent> content, Ref<Combatant> combatant, int index) {
    auto dialogue = As<DialogueContent>(content);
    if (!dialogue || !page.HasIndex(index)) {
        return;
    }
    // Fetched again by the same rule as in GetOfferPage, so switching to another combatant brings
    // the matching portrait.
    auto portrait = showPortrait ? combatant->UI()->GetPortrait(portraitType) : Ref<IPortrait>();
    page[index]->UpdateCombatantPage(dialogue, combatant, portrait);
}

}  // namespace QarnFramework
