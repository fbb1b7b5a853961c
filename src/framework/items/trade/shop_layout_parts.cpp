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

QARN_CLASS(ShopPart, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
}

QARN_CLASS(ShopNamePart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(inBuySell);
}

QARN_CLASS(ShopBuySellPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showBackgrounds, contentLayout, headerTexts, button);
}

QARN_CLASS(ShopListPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(showPortraits, contentLayout, headerTexts, backButton, autoSelectItem, ownBackLayout, backLayout,
                contentSorter, enableDrag, enableClick, clickCount, enableTooltip, useCombatantLayout,
                ownCombatantChoice, combatantChoice);
}

QARN_CLASS(ShopDescriptionPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(always, showInBuySell, showInType, showInList);
}

QARN_CLASS(ShopBuyCombatantInfo, BaseCombatantInformationDisplay) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(asDialogue, showPortrait);
}

QARN_CLASS(ShopModeButton, BaseData) {
    QARN_STORED(type, button);
}

QARN_CLASS(ShopTypePart, ShopPart) {
    QARN_STORED(enableTooltip, contentLayout, headerTexts, backButton, autoSelectType, typeSorter);
}

namespace {

/// The shop's name, description and icon in a text.
std::string ShopCodes(const std::string& text, Ref<IContentSimple> shop) {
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

std::string ShopPart::GetTitle(const std::string& name) {
    return useTitle ? Text::Replace(CollectionTexts::InLanguage(title), "%n", name) : std::string();
}

ShopNamePart::ShopNamePart() : message(PerLanguage("%n")) {}

Ref<GUIBox> ShopNamePart::GetBox(Ref<ShopScreen> shop, Ref<ShopSetting> setting) {
    auto box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->controlable = false;
    const auto title = useTitle ? ShopCodes(CollectionTexts::InLanguage(this->title), setting) : std::string();
    box->SetContent(Make<DialogueContent>(ShopCodes(CollectionTexts::InLanguage(message), setting), title, std::nullopt,
                                          Ref<IChoice>(shop)));
    return box;
}

ShopModeButton::ShopModeButton(ShopMode type) : type(type), button(Make<ContentButton>(ModeName(type))) {}

// Older data held the button's texts as a bare array.
void ShopModeButton::SetData(Ref<DataObject> data) {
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

Ref<DialogueContent> ShopBuySellPart::GetContent(Ref<ShopScreen> shop, int /*shopID*/, int selection) {
    auto layout = shop->Layout();
    List<Ref<ChoiceContent>> choices;
    for (auto entry : button) {
        auto choice = contentLayout->GetChoiceContentForButton(entry->button);
        if (entry->type == ShopMode::Buy) {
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

std::string ShopBuySellPart::GetName(ShopMode mode) {
    for (auto entry : button) {
        if (entry->type != mode) {
            continue;
        }
        auto texts = entry->button ? entry->button->button : List<Ref<TextImageDescriptionContent>>();
        const int language = CurrentLanguage();
        return texts.HasIndex(language) ? texts[language]->name : std::string();
    }
    return {};
}

// Older data had two switches for the back button.
void ShopTypePart::SetData(Ref<DataObject> data) {
    ShopPart::SetData(data);
    backButton->DataUpgrade(data, "addBack", "backFirst");
}

void ShopListPart::SetData(Ref<DataObject> data) {
    ShopPart::SetData(data);
    data->Get("enableDoubleClick", enableClick);
    backButton->DataUpgrade(data, "addBack", "backFirst");
}

Ref<GUIBoxContent> ShopBuyCombatantInfo::GetOfferPage(Ref<ShopScreen> shop, Ref<Combatant> combatant, int index) {
    if (!page.HasIndex(index)) {
        return {};
    }
    auto portrait = showPortrait ? combatant->UI()->GetPortrait(portraitType) : Ref<IPortrait>();
    return page[index]->GetCombatantPage(Ref<IChoice>(shop), combatant, portrait);
}

void ShopBuyCombatantInfo::UpdateOfferPage(Ref<GUIBoxContent> content, Ref<Combatant> combatant, int index) {
    auto dialogue = As<DialogueContent>(content);
    if (!dialogue || !page.HasIndex(index)) {
        return;
    }
    auto portrait = showPortrait ? combatant->UI()->GetPortrait(portraitType) : Ref<IPortrait>();
    page[index]->UpdateCombatantPage(dialogue, combatant, portrait);
}

}  // namespace QarnFramework
