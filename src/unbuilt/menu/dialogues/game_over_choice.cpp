#include "framework/menu/dialogues/game_over_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameOverChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::GameOverChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameOverChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GameOverChoice.ChoiceSelected");
}

auto QarnFramework::GameOverChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::GameOverChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameOverChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GameOverChoice.Closed");
}

auto QarnFramework::GameOverChoice::EventEnded()
    -> decltype(std::declval<QarnFramework::GameOverChoice&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameOverChoice&>().EventEnded())>(
        "GameOverChoice.EventEnded");
}

auto QarnFramework::GameOverChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameOverChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::GameOverChoice::Show() -> decltype(std::declval<QarnFramework::GameOverChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameOverChoice&>().Show())>("GameOverChoice.Show");
}

auto QarnFramework::GameOverChoice::LoadScene()
    -> decltype(std::declval<QarnFramework::GameOverChoice&>().LoadScene()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameOverChoice&>().LoadScene())>(
        "GameOverChoice.LoadScene");
}
