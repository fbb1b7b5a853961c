/*
 * Routes four CubeCoord operations to Unbuilt::Result. Distance, Hash and Rotate are const, so
 * they use a const CubeCoord in the return type lookup as well, which makes overload resolution
 * consider const members alone.
 */
#include "framework/battle/grid/cube_coord.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CubeCoord::Distance(QarnFramework::CubeCoord a0, bool a1) const
    -> decltype(std::declval<const QarnFramework::CubeCoord&>().Distance(std::declval<QarnFramework::CubeCoord>(),
                                                                         std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CubeCoord&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<bool>()))>("CubeCoord.Distance");
}

// The lookup calls FromOffset on an object expression. C++ accepts that for static and non-static
// members alike, and an out-of-class definition cannot repeat the word static.
auto QarnFramework::CubeCoord::FromOffset(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CubeCoord&>().FromOffset(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CubeCoord&>().FromOffset(
        std::declval<int>(), std::declval<int>()))>("CubeCoord.FromOffset");
}

auto QarnFramework::CubeCoord::Hash() const -> decltype(std::declval<const QarnFramework::CubeCoord&>().Hash()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CubeCoord&>().Hash())>("CubeCoord.Hash");
}

// Being const, this leaves the coordinate as it was; a caller has to use the return value.
auto QarnFramework::CubeCoord::Rotate(int a0) const
    -> decltype(std::declval<const QarnFramework::CubeCoord&>().Rotate(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CubeCoord&>().Rotate(std::declval<int>()))>(
        "CubeCoord.Rotate");
}
