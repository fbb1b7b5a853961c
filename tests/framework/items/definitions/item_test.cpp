#include "framework/items/definitions/item.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/items_project.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {
namespace {

TEST(ItemTest, UseableInTakesBothAsEitherPlaceAndNoneAsNowhere) {
    struct Case {
        UseableIn item, asked;
        bool useable;
    };
    for (auto [in, asked, useable] : List<Case>{{UseableIn::Both, UseableIn::Field, true},
                                                {UseableIn::Both, UseableIn::Battle, true},
                                                {UseableIn::Field, UseableIn::Battle, false},
                                                {UseableIn::Field, UseableIn::Both, true},
                                                {UseableIn::None, UseableIn::Field, false},
                                                {UseableIn::None, UseableIn::Both, false},
                                                {UseableIn::None, UseableIn::None, true},
                                                {UseableIn::Both, UseableIn::None, false}}) {
        auto item = Make<Item>();
        item->useableIn = in;
        EXPECT_EQ(item->IsUseable(asked), useable) << static_cast<int>(in) << " asked " << static_cast<int>(asked);
    }
}

class ItemDefinitionTest : public ItemsTest {};

TEST_F(ItemDefinitionTest, OlderDataAndTexts) {
    auto older = Make<DataObject>();
    older->Set("overrideAutoStack", true);
    older->Set("autoStack", true);
    auto item = Make<Item>();
    item->SetData(older);
    EXPECT_TRUE(item->overrideInventoryAddType);
    EXPECT_EQ(item->inventoryAddType, InventoryAddType::AutoStack);

    items->data.Add(Make<Item>());
    StartItems();
    auto potion = Qarn::Items()->Get(0);
    EXPECT_EQ(potion->GetIconTextCode(), "#item.icon0#");
    Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat = "000";
    EXPECT_EQ(potion->FormatQuantity(7), "007");
    potion->ownNumberFormat = true;
    potion->quantityFormat = "0";
    EXPECT_EQ(potion->FormatQuantity(7), "7");
}

}  // namespace
}  // namespace QarnFramework
