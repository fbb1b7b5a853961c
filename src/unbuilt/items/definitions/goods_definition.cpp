#include "framework/items/definitions/goods_definition.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GoodsDefinition::GetTypeContent()
    -> decltype(std::declval<QarnFramework::GoodsDefinition&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsDefinition&>().GetTypeContent())>(
        "GoodsDefinition.GetTypeContent");
}

auto QarnFramework::GoodsDefinition::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GoodsDefinition&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}
