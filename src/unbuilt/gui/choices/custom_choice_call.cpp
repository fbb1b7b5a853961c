/*
 * CustomChoiceCall hands its data object to BaseData::SetData and does no further work with it.
 */
#include "framework/gui/choices/custom_choice_call.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CustomChoiceCall::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CustomChoiceCall&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
