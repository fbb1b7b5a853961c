/*
 * Takes an input field through both directions of its work. GetValueInput builds an input from the
 * variable's present value, the test edits that input as a player would, and SetNewValue writes it
 * back. Both calls get the game's variable handler, so the outcome is read there.
 */
#include "framework/events/values/event_inputs.h"

#include "framework/core/qarn.h"
#include "framework/events/event_probes.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using EventInputsTest = EventTest;

// Sets just the kind and the key; whatever else a test needs it changes on the returned field.
Ref<GameVariableInput> EventInputsField(GameVariableInputType inputType, const std::string& key) {
    auto field = Make<GameVariableInput>();
    field->inputType = inputType;
    field->variableKey = Make<EventString>(key);
    return field;
}

TEST_F(EventInputsTest, AWholeNumberFieldShowsTheTruncatedValueAndWritesBackWithItsOperator) {
    Start();
    auto event = Graph({});
    auto variables = Qarn::Game()->Variables();
    variables->Set("gold", 2.7F);
    auto field = EventInputsField(GameVariableInputType::Float, "gold");
    field->asInt = true;
    // With Add, the entered number is added to the stored value and not to the one shown: 2.7 + 5
    // = 7.7, where adding to the shown 2 would lose the fraction.
    field->floatOperator = FormulaOperator::Add;
    field->maxValue = Make<EventFloat>(10.0F);
    auto input = As<IntValueInput>(field->GetValueInput(event, variables));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->value, 2);
    input->value = 5;
    field->SetNewValue(event, variables, input);
    EXPECT_FLOAT_EQ(variables->GetFloat("gold"), 7.7F);
}

TEST_F(EventInputsTest, ATextFieldHasALimitOnlyWhenAskedAndButtonsWriteNothing) {
    Start();
    auto event = Graph({});
    auto variables = Qarn::Game()->Variables();
    auto field = EventInputsField(GameVariableInputType::String, "name");
    // -1 stands for no limit.
    EXPECT_EQ(As<StringValueInput>(field->GetValueInput(event, variables))->characterLimit, -1);
    field->useCharacterLimit = true;
    auto text = As<StringValueInput>(field->GetValueInput(event, variables));
    // The limit a field has when none was set on it.
    EXPECT_EQ(text->characterLimit, 100);
    text->value = "Ada";
    field->SetNewValue(event, variables, text);
    EXPECT_EQ(variables->GetString("name"), "Ada");
    // The same field now makes a button. Even when it is handed a text input, as below, it leaves
    // the variable alone.
    field->type = ValueInputType::Accept;
    EXPECT_TRUE(As<ButtonValueInput>(field->GetValueInput(event, variables)));
    text->value = "Bob";
    field->SetNewValue(event, variables, text);
    EXPECT_EQ(variables->GetString("name"), "Ada");
}

}  // namespace
}  // namespace QarnFramework
