#include "framework/menu/dialogues/exit_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ExitChoice::Show() -> decltype(std::declval<QarnFramework::ExitChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExitChoice&>().Show())>("ExitChoice.Show");
}

auto QarnFramework::ExitChoice::Show(Foundation::Ref<QarnFramework::IChoiceSimple> a0,
                                     Foundation::Ref<QarnFramework::IEventStarter> a1, Foundation::Callback<void()> a2)
    -> decltype(std::declval<QarnFramework::ExitChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::IChoiceSimple>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(), std::declval<Foundation::Callback<void()>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExitChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::IChoiceSimple>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(), std::declval<Foundation::Callback<void()>>()))>(
        "ExitChoice.Show");
}
