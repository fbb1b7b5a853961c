#include "framework/battle/grid/grid_path_finder.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridPathFinder::OnConstructed()
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().OnConstructed()) {
    Managed::OnConstructed();
}
