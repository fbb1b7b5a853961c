/*
 * Holds one shop layout as plain data: how the shop is operated, which boxes it opens and which
 * questions it asks. The only code is the constructor that sets the name. Optional parts start as
 * empty references next to the bool that enables them, while settings without a switch are created
 * with the object.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// Which boxes a shop shows, and how the player moves between them.
class ShopLayout : public BaseIndexData {
    QARN_DECLARE(ShopLayout);

public:
    std::string name;
    bool useCloseKey = false;
    int closeKeyID = 0;
    GUIBoxAudioType closeAudioType = GUIBoxAudioType::Cancel;
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    bool buyWithoutItems = false;
    bool buyAutoClose = true;
    bool sellWithoutItems = false;
    bool sellAutoClose = true;
    Ref<QuantityCall> buyQuantity = MakeDefault();
    Ref<QuantityCall> sellQuantity = MakeDefault();

    bool allowComChange = false;
    bool changeOnlyBattle = true;
    bool changeBattleSorted = false;
    int prevKeyID = 0;
    int nextKeyID = 0;
    bool ownBG = false;
    List<Ref<BackgroundImage>> background;
    Ref<SortingOptionSettings> sorting = MakeDefault();

    bool showName = false;
    // Empty until data or code sets it, so test `showName` and the reference before use; the same
    // goes for the other switched parts.
    Ref<ShopNamePart> namePart;
    bool showBuySell = false;
    bool useSellMode = false;
    Ref<ShopBuySellPart> buySellPart;
    bool showType = false;
    int typeBoxID = 0;
    Ref<ShopTypePart> typePart;
    Ref<ShopListPart> listPart = MakeDefault();
    bool showDesc = false;
    Ref<ShopDescriptionPart> descPart;
    bool showInfo = false;
    Ref<InformationDisplay> infoPart;
    bool showComInfo = false;
    Ref<CombatantInformationDisplay> comInfoPart;
    bool showBuyCombatantInfo = false;
    Ref<ShopBuyCombatantInfo> buyCombatantInfo;
    bool showBuyQuestion = false;
    Ref<QuantityQuestionChoice> buyQuestion;
    bool showSellQuestion = false;
    Ref<QuantityQuestionChoice> sellQuestion;

    ShopLayout() = default;
    // `explicit` keeps a bare string from turning into a layout unnoticed.
    explicit ShopLayout(const std::string& name) : name(name) {}
};

}  // namespace QarnFramework
