/*
 * Passes both ShortcutHelper methods on to Unbuilt::Result with their declared return types and
 * labels; neither keeps state or depends on the other.
 */
#include "framework/items/shortcuts/shortcut_helper.h"

#include "unbuilt/unbuilt.h"

// a0 is a non-const reference, so the lookup needs std::declval with the "&": without it the
// expression would be an rvalue, which cannot bind to that parameter. The list is not handed to
// Result, so the caller's list is left as it was, whether a2 is true or false.
auto QarnFramework::ShortcutHelper::Add(Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>& a0,
                                        Foundation::Ref<QarnFramework::IShortcut> a1, bool a2)
    -> decltype(std::declval<QarnFramework::ShortcutHelper&>().Add(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShortcutHelper&>().Add(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>()))>("ShortcutHelper.Add");
}

auto QarnFramework::ShortcutHelper::Load(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShortcutHelper&>().Load(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShortcutHelper&>().Load(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ShortcutHelper.Load");
}
