/*
 * Answers GridPath::Clear by passing its label to Unbuilt::Result with the declared return type.
 */
#include "framework/battle/grid/grid_path.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridPath::Clear() -> decltype(std::declval<QarnFramework::GridPath&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPath&>().Clear())>("GridPath.Clear");
}
