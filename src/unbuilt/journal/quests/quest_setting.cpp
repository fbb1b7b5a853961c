/*
 * Defines methods of QuestSetting, QuestTaskSetting and QuestType. The two SetData methods do real
 * work by handing their data to BaseQuestSetting; the others return what Unbuilt::Result gives for
 * their label and return type. Data set through SetData therefore reaches the base part of a
 * setting, but the getters here do not read it back.
 */
#include "framework/journal/quests/quest_setting.h"

#include "unbuilt/unbuilt.h"

// Reads no field of the setting, so calling it before or after SetData makes no difference to what
// this body does.
auto QarnFramework::QuestSetting::GetContent() -> decltype(std::declval<QarnFramework::QuestSetting&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestSetting&>().GetContent())>(
        "QuestSetting.GetContent");
}

auto QarnFramework::QuestSetting::GetIcon() -> decltype(std::declval<QarnFramework::QuestSetting&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestSetting&>().GetIcon())>("QuestSetting.GetIcon");
}

auto QarnFramework::QuestSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::QuestSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestSetting&>().GetIconTextCode())>(
        "QuestSetting.GetIconTextCode");
}

// The index is not read, so no bounds apply to it here.
auto QarnFramework::QuestSetting::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::QuestSetting&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestSetting&>().GetPortrait(std::declval<int>()))>(
        "QuestSetting.GetPortrait");
}

auto QarnFramework::QuestSetting::GetTypeContent()
    -> decltype(std::declval<QarnFramework::QuestSetting&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestSetting&>().GetTypeContent())>(
        "QuestSetting.GetTypeContent");
}

// Adds nothing to the base behaviour: the quest setting takes from the data only what
// BaseQuestSetting takes.
auto QarnFramework::QuestSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The class name in front makes this a direct call to the base version. A plain SetData(a0)
    // would find this same method and recurse without end. Nothing is returned, so the declared
    // return type has to be void.
    BaseQuestSetting::SetData(a0);
}

auto QarnFramework::QuestTaskSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::QuestTaskSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTaskSetting&>().GetIconTextCode())>(
        "QuestTaskSetting.GetIconTextCode");
}

auto QarnFramework::QuestTaskSetting::GetTypeContent()
    -> decltype(std::declval<QarnFramework::QuestTaskSetting&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTaskSetting&>().GetTypeContent())>(
        "QuestTaskSetting.GetTypeContent");
}

// Forwards to the same base method as QuestSetting::SetData, so a change to how BaseQuestSetting
// reads its data affects quests and tasks alike.
auto QarnFramework::QuestTaskSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestTaskSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseQuestSetting::SetData(a0);
}

// The only QuestType method defined here; it has its own label, separate from the GetIconTextCode
// of QuestSetting and QuestTaskSetting.
auto QarnFramework::QuestType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::QuestType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestType&>().GetIconTextCode())>(
        "QuestType.GetIconTextCode");
}

// The requirements are not evaluated and the combatant is not consulted, so the result must not be
// read as a decision about that combatant. Being const, the method is looked up on a const
// QuestSetting.
auto QarnFramework::QuestSetting::CheckRequirements(Foundation::Ref<QarnFramework::Combatant> a0) const
    -> decltype(std::declval<const QarnFramework::QuestSetting&>().CheckRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestSetting&>().CheckRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("QuestSetting.CheckRequirements");
}

// No price is worked out from the combatant, the variables or the selected data. All three types
// stand in the signature, its decltype and the template argument, so a changed parameter needs an
// edit in each of those places.
auto QarnFramework::QuestSetting::GetBuyPrice(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::VariableHandler> a1,
                                              Foundation::Ref<QarnFramework::SelectedDataHandler> a2) const
    -> decltype(std::declval<const QarnFramework::QuestSetting&>().GetBuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestSetting&>().GetBuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("QuestSetting.GetBuyPrice");
}

// Const, unlike the getters near the top such as GetIcon, so declval has to name a const
// QuestSetting for the lookup to match this qualifier.
auto QarnFramework::QuestSetting::ItemTypeID() const
    -> decltype(std::declval<const QarnFramework::QuestSetting&>().ItemTypeID()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestSetting&>().ItemTypeID())>(
        "QuestSetting.ItemTypeID");
}
