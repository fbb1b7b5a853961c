#include "framework/gui/choices/choice_icon_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ChoiceIconSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ChoiceIconSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
