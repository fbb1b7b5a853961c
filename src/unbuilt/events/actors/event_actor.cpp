/*
 * Routes event actor data to the BaseData implementation.
 */
#include "framework/events/actors/event_actor.h"

#include "unbuilt/unbuilt.h"

// The BaseData:: qualifier is essential: an unqualified SetData(a0) would call this method again
// without end.
auto QarnFramework::EventActor::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventActor&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
