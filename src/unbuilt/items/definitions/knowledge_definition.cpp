/*
 * KnowledgeDefinition::GetPortrait draws its result from Unbuilt::Result without looking at its
 * int, while SetData passes its object to BaseLanguageData::SetData.
 */
#include "framework/items/definitions/knowledge_definition.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::KnowledgeDefinition::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::KnowledgeDefinition&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeDefinition&>().GetPortrait(
        std::declval<int>()))>("KnowledgeDefinition.GetPortrait");
}

auto QarnFramework::KnowledgeDefinition::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::KnowledgeDefinition&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Called by its qualified name so that the base version runs and not this one again.
    BaseLanguageData::SetData(a0);
}
