/*
 * Gives PointOfInterest its storage and lifetime hooks, each a single return of Unbuilt::Result,
 * and PointOfInterestSettings an empty constructor.
 */
#include "framework/battle/move_ai/point_of_interest.h"

#include "unbuilt/unbuilt.h"

// Writes no field, and OnLoaded reads none, so the two do not rely on each other.
auto QarnFramework::PointOfInterest::OnBeforeStore()
    -> decltype(std::declval<QarnFramework::PointOfInterest&>().OnBeforeStore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PointOfInterest&>().OnBeforeStore())>(
        "PointOfInterest.OnBeforeStore");
}

auto QarnFramework::PointOfInterest::OnDestroyed()
    -> decltype(std::declval<QarnFramework::PointOfInterest&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PointOfInterest&>().OnDestroyed())>(
        "PointOfInterest.OnDestroyed");
}

auto QarnFramework::PointOfInterest::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::PointOfInterest&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PointOfInterest&>().OnFirstFrame())>(
        "PointOfInterest.OnFirstFrame");
}

auto QarnFramework::PointOfInterest::OnLoaded()
    -> decltype(std::declval<QarnFramework::PointOfInterest&>().OnLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PointOfInterest&>().OnLoaded())>(
        "PointOfInterest.OnLoaded");
}

// A user-provided constructor keeps PointOfInterestSettings from being an aggregate, so its
// members cannot be filled one by one from a braced list.
QarnFramework::PointOfInterestSettings::PointOfInterestSettings() {}
