#include "framework/menu/dialogues/exit_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ExitChoice::Show() -> decltype(std::declval<QarnFramework::ExitChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExitChoice&>().Show())>("ExitChoice.Show");
}
