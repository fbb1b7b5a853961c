#include "framework/battle/grid/cube_coord.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CubeCoord::Distance(QarnFramework::CubeCoord a0, bool a1) const
    -> decltype(std::declval<const QarnFramework::CubeCoord&>().Distance(std::declval<QarnFramework::CubeCoord>(),
                                                                         std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CubeCoord&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<bool>()))>("CubeCoord.Distance");
}
