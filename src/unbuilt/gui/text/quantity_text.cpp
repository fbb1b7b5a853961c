/*
 * Returns Unbuilt::Result values for the currency and item texts of a shortcut.
 */
#include "framework/gui/text/quantity_text.h"

#include "unbuilt/unbuilt.h"

// Const, like GetItemText, so both can be called on settings held through a const reference.
auto QarnFramework::QuantityTextSettings::GetCurrencyText(Foundation::Ref<QarnFramework::IShortcut> a0) const
    -> decltype(std::declval<const QarnFramework::QuantityTextSettings&>().GetCurrencyText(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuantityTextSettings&>().GetCurrencyText(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("QuantityTextSettings.GetCurrencyText");
}

auto QarnFramework::QuantityTextSettings::GetItemText(Foundation::Ref<QarnFramework::IShortcut> a0) const
    -> decltype(std::declval<const QarnFramework::QuantityTextSettings&>().GetItemText(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    // Same argument type as GetCurrencyText, so the method name inside decltype and the label are
    // what set the two apart.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuantityTextSettings&>().GetItemText(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("QuantityTextSettings.GetItemText");
}
