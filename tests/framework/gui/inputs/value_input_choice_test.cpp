/*
 * Checks which of its own buttons a box shows for a value dialogue. The dialogue is asked
 * directly, with a null box, so no box has to be opened.
 */
#include "framework/gui/inputs/value_input_choice.h"

#include "framework/events/values/event_inputs.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class ValueInputChoiceTest : public FrameworkTest {
protected:
    ValueInputChoiceTest() { Start(); }

    // Sets the type alone, as the buttons depend on nothing else in an entry.
    static Ref<GameVariableInput> Entry(ValueInputType type) {
        auto entry = Make<GameVariableInput>();
        entry->type = type;
        return entry;
    }
};

TEST_F(ValueInputChoiceTest, AnAcceptOrCancelEntryTakesThePlaceOfTheBoxButtons) {
    auto dialogue = Make<ValueInputChoice>();
    struct Case {
        ValueInputType entry;
        bool allowCancel;
        bool ok;
        bool cancel;
    };
    // With ordinary entries the OK button shows, and allowCancel decides about the other one. A
    // single Accept or Cancel entry hides both, even with allowCancel set. The first entry stays a
    // Variable, so the special one must be found further down the list.
    for (auto [entry, allowCancel, ok, cancel] :
         {Case{ValueInputType::Variable, false, true, false}, Case{ValueInputType::Variable, true, true, true},
          Case{ValueInputType::Accept, true, false, false}, Case{ValueInputType::Cancel, true, false, false}}) {
        dialogue->input = {Entry(ValueInputType::Variable), Entry(entry)};
        dialogue->allowCancel = allowCancel;
        EXPECT_EQ(dialogue->ShowOKButton({}), ok);
        EXPECT_EQ(dialogue->ShowCancelButton({}), cancel);
        EXPECT_TRUE(dialogue->IsOKButtonActive({}));
        EXPECT_FALSE(dialogue->Tick({})) << "the content reads the keys";
    }
}

}  // namespace
}  // namespace QarnFramework
