/*
 * ChoiceIconSettings loads its data through BaseData::SetData, while Show returns Unbuilt::Result
 * for its label. Show reads no loaded field and does not check that SetData ran first.
 */
#include "framework/gui/choices/choice_icon_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ChoiceIconSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ChoiceIconSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::ChoiceIconSettings::Show(Engine::Rect a0, Engine::Vector2 a1)
    -> decltype(std::declval<QarnFramework::ChoiceIconSettings&>().Show(std::declval<Engine::Rect>(),
                                                                        std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceIconSettings&>().Show(
        std::declval<Engine::Rect>(), std::declval<Engine::Vector2>()))>("ChoiceIconSettings.Show");
}
