#include "framework/items/definitions/crafting_recipe.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CraftingRecipe::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().FormatQuantity(
        std::declval<int>()))>("CraftingRecipe.FormatQuantity");
}

auto QarnFramework::CraftingRecipe::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().GetIconTextCode())>(
        "CraftingRecipe.GetIconTextCode");
}

auto QarnFramework::CraftingRecipe::GetTypeContent()
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().GetTypeContent())>(
        "CraftingRecipe.GetTypeContent");
}

auto QarnFramework::CraftingRecipe::ItemTypeID()
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().ItemTypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().ItemTypeID())>(
        "CraftingRecipe.ItemTypeID");
}

auto QarnFramework::CraftingRecipe::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    KnowledgeDefinition::SetData(a0);
}

auto QarnFramework::CraftingRecipe::CreateItem(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Callback<void(bool)> a1)
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().CreateItem(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Callback<void(bool)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().CreateItem(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Callback<void(bool)>>()))>(
        "CraftingRecipe.CreateItem");
}

auto QarnFramework::CraftingRecipe::CanCreate(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::List<Foundation::Ref<QarnFramework::IShortcut>> const& a1,
                                              QarnFramework::CraftingListCreationType a2)
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().CanCreate(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>> const&>(),
        std::declval<QarnFramework::CraftingListCreationType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().CanCreate(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>> const&>(),
        std::declval<QarnFramework::CraftingListCreationType>()))>("CraftingRecipe.CanCreate");
}

auto QarnFramework::CraftingRecipe::CreateItem(
    Foundation::Ref<QarnFramework::Combatant> a0,
    Foundation::Ref<Foundation::SharedList<Foundation::Ref<QarnFramework::IShortcut>>> a1,
    QarnFramework::CraftingListCreationType a2, Foundation::Callback<void(bool)> a3)
    -> decltype(std::declval<QarnFramework::CraftingRecipe&>().CreateItem(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Foundation::SharedList<Foundation::Ref<QarnFramework::IShortcut>>>>(),
        std::declval<QarnFramework::CraftingListCreationType>(), std::declval<Foundation::Callback<void(bool)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipe&>().CreateItem(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Foundation::SharedList<Foundation::Ref<QarnFramework::IShortcut>>>>(),
        std::declval<QarnFramework::CraftingListCreationType>(), std::declval<Foundation::Callback<void(bool)>>()))>(
        "CraftingRecipe.CreateItem");
}
