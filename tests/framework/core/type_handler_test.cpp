/*
 * Checks how names and kinds stored in data are turned into classes and enum values. Lookups take
 * a short or a full name and give the address of the class info, or null when nothing fits. Names
 * of replaced classes lead to their successors, and the enum converters map by meaning, with a
 * fallback for numbers they do not know.
 */
#include "framework/core/records/enum_converter.h"
#include "framework/core/records/markers.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {
namespace {

TEST(TypeHandlerTest, ClassesAreFoundByTheirStoredNames) {
    const ClassInfo* hud = ReflectionTypeHandler::GetType("CoreHUDElement");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud, &CoreHUDElement::classInfo);
    const ClassInfo* part = ReflectionTypeHandler::SerializerGetType("QarnFramework.Menu.Parts.CoreMenuPart");
    EXPECT_EQ(part, &Menu::Parts::CoreMenuPart::classInfo);
    // The class exists, as the lookup above shows, but the second argument limits the result to
    // classes derived from CoreHUDElement.
    EXPECT_EQ(ReflectionTypeHandler::GetType("CoreMenuPart", CoreHUDElement::classInfo), nullptr)
        << "a class of another family is not taken";
    EXPECT_EQ(ReflectionTypeHandler::SerializerGetType("QarnFramework.Events.Steps.NoSuchStep"), nullptr);

    // Data still names the classes that these replaced.
    for (auto [stored, made] : {
             std::pair{"ChangeObjectVariablesStep", "QarnFramework.AI.Steps.ChangeGameVariablesStep"},
             std::pair{"ShowNotificationStep", "QarnFramework.Events.Steps.ShowFlyingTextStep"},
             std::pair{"StoreSelectedDataNameStep", "QarnFramework.Events.Steps.StoreSelectedDataContentStep"},
             std::pair{"RandomSelectedDataStep", "QarnFramework.Events.Steps.SelectSelectedDataStep"},
             std::pair{"SpawnCombatantsStep", "QarnFramework.Events.Steps.SpawnBattleCombatantsStep"},
         }) {
        // The old name is looked up in the namespace of its successor: "ChangeObjectVariablesStep"
        // becomes "QarnFramework.AI.Steps.ChangeObjectVariablesStep".
        const std::string space = std::string_view(made).starts_with("QarnFramework.AI")
                                      ? "QarnFramework.AI.Steps."
                                      : "QarnFramework.Events.Steps.";
        EXPECT_EQ(ReflectionTypeHandler::SerializerGetType(space + stored), ClassRegistry::Find(made)) << stored;
    }
}

TEST(TypeHandlerTest, KindsConvertByMeaning) {
    EXPECT_EQ(EnumConverter::Convert(SimpleOperator::Set), FormulaOperator::Set);
    EXPECT_EQ(EnumConverter::Convert(static_cast<SimpleOperator>(9)), FormulaOperator::Add);
    EXPECT_EQ(EnumConverter::Convert(ActionType::Attack), QarnDataType::None);
    EXPECT_EQ(EnumConverter::Convert(ActionType::Item), QarnDataType::Item);
    EXPECT_EQ(EnumConverter::Convert(ItemDropType::CraftingRecipe), QarnDataType::CraftingRecipe);
    EXPECT_EQ(EnumConverter::Convert(ItemDropTypeSimple::Currency), QarnDataType::Currency);
    // The fallback depends on the target: the same 7 becomes None as a data type but Item as a
    // drop type below.
    EXPECT_EQ(EnumConverter::Convert(static_cast<ItemDropTypeSimple>(7)), QarnDataType::None);
    EXPECT_EQ(EnumConverter::ConvertFromSimple(static_cast<ItemDropTypeSimple>(7)), ItemDropType::Item);
    EXPECT_EQ(EnumConverter::Convert(EquipSet::Armor), QarnDataType::Armor);
    EXPECT_EQ(EnumConverter::Convert(EquipSet::None), QarnDataType::None);
}

}  // namespace
}  // namespace QarnFramework
