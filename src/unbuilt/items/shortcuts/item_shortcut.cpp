#include "framework/items/shortcuts/item_shortcut.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ItemShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.BuyPrice");
}

auto QarnFramework::ItemShortcut::CallCombatantSelection(Foundation::Ref<QarnFramework::BaseMenuPart> a0, bool a1)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>(
        "ItemShortcut.CallCombatantSelection");
}

auto QarnFramework::ItemShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                            Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.CanTarget");
}

auto QarnFramework::ItemShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "ItemShortcut.CanUse");
}

auto QarnFramework::ItemShortcut::CancelCastingText()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().CancelCastingText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().CancelCastingText())>(
        "ItemShortcut.CancelCastingText");
}

auto QarnFramework::ItemShortcut::CastTimeSettings()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().CastTimeSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().CastTimeSettings())>(
        "ItemShortcut.CastTimeSettings");
}

auto QarnFramework::ItemShortcut::CastingText()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().CastingText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().CastingText())>(
        "ItemShortcut.CastingText");
}

auto QarnFramework::ItemShortcut::Definition() -> decltype(std::declval<QarnFramework::ItemShortcut&>().Definition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().Definition())>(
        "ItemShortcut.Definition");
}

auto QarnFramework::ItemShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().FormatQuantity(std::declval<int>()))>(
        "ItemShortcut.FormatQuantity");
}

auto QarnFramework::ItemShortcut::GetContent() -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetContent())>(
        "ItemShortcut.GetContent");
}

auto QarnFramework::ItemShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetDescription())>(
        "ItemShortcut.GetDescription");
}

auto QarnFramework::ItemShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetIconTextCode())>(
        "ItemShortcut.GetIconTextCode");
}

auto QarnFramework::ItemShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.GetInfo");
}

auto QarnFramework::ItemShortcut::GetMaxReuseTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetMaxReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetMaxReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.GetMaxReuseTime");
}

auto QarnFramework::ItemShortcut::GetName() -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetName())>("ItemShortcut.GetName");
}

auto QarnFramework::ItemShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetPortrait(std::declval<int>()))>(
        "ItemShortcut.GetPortrait");
}

auto QarnFramework::ItemShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "ItemShortcut.GetPossibleTargets");
}

auto QarnFramework::ItemShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("ItemShortcut.GetPreview");
}

auto QarnFramework::ItemShortcut::GetReuseTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.GetReuseTime");
}

auto QarnFramework::ItemShortcut::GetReuseTimeText(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetReuseTimeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetReuseTimeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "ItemShortcut.GetReuseTimeText");
}

auto QarnFramework::ItemShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetShortName())>(
        "ItemShortcut.GetShortName");
}

auto QarnFramework::ItemShortcut::GetUseCostText(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.GetUseCostText");
}

auto QarnFramework::ItemShortcut::InventoryAddType()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().InventoryAddType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().InventoryAddType())>(
        "ItemShortcut.InventoryAddType");
}

auto QarnFramework::ItemShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("ItemShortcut.IsEqual");
}

auto QarnFramework::ItemShortcut::IsGroupTarget()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().IsGroupTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().IsGroupTarget())>(
        "ItemShortcut.IsGroupTarget");
}

auto QarnFramework::ItemShortcut::IsNoneTarget()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().IsNoneTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().IsNoneTarget())>(
        "ItemShortcut.IsNoneTarget");
}

auto QarnFramework::ItemShortcut::IsReuseTime(QarnFramework::EndAfter a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().IsReuseTime(std::declval<QarnFramework::EndAfter>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().IsReuseTime(
        std::declval<QarnFramework::EndAfter>()))>("ItemShortcut.IsReuseTime");
}

auto QarnFramework::ItemShortcut::IsSingleTarget()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().IsSingleTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().IsSingleTarget())>(
        "ItemShortcut.IsSingleTarget");
}

auto QarnFramework::ItemShortcut::IsUseable(QarnFramework::UseableIn a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().IsUseable(std::declval<QarnFramework::UseableIn>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().IsUseable(
        std::declval<QarnFramework::UseableIn>()))>("ItemShortcut.IsUseable");
}

auto QarnFramework::ItemShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ItemShortcut.LoadGame");
}

auto QarnFramework::ItemShortcut::OnConstructed()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().OnConstructed()) {
    GoodsShortcut::OnConstructed();
}

auto QarnFramework::ItemShortcut::SaveGame() -> decltype(std::declval<QarnFramework::ItemShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().SaveGame())>("ItemShortcut.SaveGame");
}

auto QarnFramework::ItemShortcut::SellPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemShortcut.SellPrice");
}

auto QarnFramework::ItemShortcut::Sellable() -> decltype(std::declval<QarnFramework::ItemShortcut&>().Sellable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().Sellable())>("ItemShortcut.Sellable");
}

auto QarnFramework::ItemShortcut::ToggleTargetRange()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().ToggleTargetRange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().ToggleTargetRange())>(
        "ItemShortcut.ToggleTargetRange");
}

auto QarnFramework::ItemShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                      Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "ItemShortcut.Use");
}

auto QarnFramework::ItemShortcut::VariableSettings()
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().VariableSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().VariableSettings())>(
        "ItemShortcut.VariableSettings");
}

auto QarnFramework::ItemShortcut::Setting() -> decltype(std::declval<QarnFramework::ItemShortcut&>().Setting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().Setting())>("ItemShortcut.Setting");
}
