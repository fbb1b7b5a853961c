/*
 * BaseModelSettings answers the portrait getter and setter, and ItemModelSettings the model, index
 * and condition queries; all of them end in Unbuilt::Result with their return type and label. The
 * two portrait methods share no member in these bodies, and the index from GetModelIndex isn't
 * passed to GetItemModel here.
 */
#include "framework/items/definitions/item_model_settings.h"

#include "unbuilt/unbuilt.h"

// The declval object is a BaseModelSettings, so the return type is looked up in that class and not
// in a derived one that may declare its own method of this name.
auto QarnFramework::BaseModelSettings::GetPortraitModel(Foundation::Ref<QarnFramework::IVariableSource> a0)
    -> decltype(std::declval<QarnFramework::BaseModelSettings&>().GetPortraitModel(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseModelSettings&>().GetPortraitModel(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("BaseModelSettings.GetPortraitModel");
}

// The int isn't compared with any bound here, so zero, negative and large values take the same
// path.
auto QarnFramework::ItemModelSettings::GetItemModel(int a0)
    -> decltype(std::declval<QarnFramework::ItemModelSettings&>().GetItemModel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemModelSettings&>().GetItemModel(
        std::declval<int>()))>("ItemModelSettings.GetItemModel");
}

auto QarnFramework::ItemModelSettings::GetModelIndex(Foundation::Ref<QarnFramework::IVariableSource> a0)
    -> decltype(std::declval<QarnFramework::ItemModelSettings&>().GetModelIndex(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemModelSettings&>().GetModelIndex(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("ItemModelSettings.GetModelIndex");
}

// Not const-qualified, so it can't be called through a const reference or pointer to the settings,
// although it looks like a plain question.
auto QarnFramework::ItemModelSettings::HasConditions()
    -> decltype(std::declval<QarnFramework::ItemModelSettings&>().HasConditions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemModelSettings&>().HasConditions())>(
        "ItemModelSettings.HasConditions");
}

// The model comes first and the variable source second; GetPortraitModel takes just the source.
auto QarnFramework::BaseModelSettings::SetPortraitModel(Foundation::Ref<QarnFramework::TypeModelViewPortrait> a0,
                                                        Foundation::Ref<QarnFramework::IVariableSource> a1)
    -> decltype(std::declval<QarnFramework::BaseModelSettings&>().SetPortraitModel(
        std::declval<Foundation::Ref<QarnFramework::TypeModelViewPortrait>>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseModelSettings&>().SetPortraitModel(
        std::declval<Foundation::Ref<QarnFramework::TypeModelViewPortrait>>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("BaseModelSettings.SetPortraitModel");
}
