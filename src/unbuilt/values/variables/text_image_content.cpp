/*
 * Hands the data of both text and image content classes to BaseData::SetData.
 */
#include "framework/values/variables/text_image_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TextImageContent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TextImageContent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// Calls the base directly, so a step added to TextImageContent::SetData would not run for this
// class.
auto QarnFramework::TextImageDescriptionContent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TextImageDescriptionContent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
