#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/items/fwd.h"
#include "framework/items/trade/trade_enums.h"
#include "framework/menu/core/combatant_information_display.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// A box of a shop, which may have a title.
class ShopPart : public BaseData {
    QARN_DECLARE(ShopPart);

public:
    bool useTitle = false;
    List<std::string> title;

    /// The title with "%n" replaced; empty when none is used.
    std::string GetTitle(const std::string& name);
};

/// The box with the shop's name.
class ShopNamePart : public ShopPart {
    QARN_DECLARE(ShopNamePart);

public:
    int guiBoxID = 0;
    bool inBuySell = true;  ///< Opens with the mode buttons rather than with the lists.
    List<std::string> message;

    ShopNamePart();

    Ref<GUIBox> GetBox(Ref<ShopScreen> shop, Ref<ShopSetting> setting);
};

/// The button for buying, selling or leaving.
class ShopModeButton : public BaseData {
    QARN_DECLARE(ShopModeButton);

public:
    ShopMode type = ShopMode::Buy;
    Ref<ContentButton> button;

    explicit ShopModeButton(ShopMode type = ShopMode::Buy);

    void SetData(Ref<DataObject> data) override;
};

/// The box with the mode buttons.
class ShopBuySellPart : public ShopPart {
    QARN_DECLARE(ShopBuySellPart);

public:
    int guiBoxID = 0;
    bool showBackgrounds = true;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    List<Ref<ShopModeButton>> button = {Make<ShopModeButton>(ShopMode::Buy), Make<ShopModeButton>(ShopMode::Sell),
                                        Make<ShopModeButton>(ShopMode::Exit)};

    Ref<GUIBox> GetBox(Ref<ShopScreen> shop, int shopID, int selection);
    Ref<DialogueContent> GetContent(Ref<ShopScreen> shop, int shopID, int selection);
    std::string GetName(ShopMode mode);
};

/// The list of item types.
class ShopTypePart : public ShopPart {
    QARN_DECLARE(ShopTypePart);

public:
    bool enableTooltip = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    Ref<AddBackButton> backButton = MakeDefault();
    bool autoSelectType = false;
    Ref<TypeSorter> typeSorter = MakeDefault();

    void SetData(Ref<DataObject> data) override;
};

/// The list of offers, or of the things to sell.
class ShopListPart : public ShopPart {
    QARN_DECLARE(ShopListPart);

public:
    int guiBoxID = 0;
    bool showPortraits = false;
    int portraitTypeID = 0;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    Ref<AddBackButton> backButton = MakeDefault();
    bool autoSelectItem = false;
    bool ownBackLayout = false;
    Ref<ContentLayout> backLayout;
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    bool enableDrag = false;
    bool enableClick = false;
    int clickCount = 2;
    bool enableTooltip = false;
    bool useCombatantLayout = false;
    bool ownCombatantChoice = false;
    Ref<CombatantChoiceLayout> combatantChoice;

    void SetData(Ref<DataObject> data) override;
};

/// The box that describes the selected choice.
class ShopDescriptionPart : public ShopPart {
    QARN_DECLARE(ShopDescriptionPart);

public:
    int guiBoxID = 0;
    bool always = false;
    bool showInBuySell = true;
    bool showInType = true;
    bool showInList = true;
};

/// The pages about a combatant on offer; as a dialogue they ask whether to hire it.
class ShopBuyCombatantInfo : public BaseCombatantInformationDisplay {
    QARN_DECLARE(ShopBuyCombatantInfo);

public:
    bool asDialogue = false;
    int guiBoxID = 0;
    bool showPortrait = false;
    int portraitType = 0;

    Ref<GUIBoxContent> GetOfferPage(Ref<ShopScreen> shop, Ref<Combatant> combatant, int index);
    void UpdateOfferPage(Ref<GUIBoxContent> content, Ref<Combatant> combatant, int index);
};

}  // namespace QarnFramework
