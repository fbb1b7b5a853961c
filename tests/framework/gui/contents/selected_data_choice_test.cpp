/*
 * Shows a dialogue whose choices come from a list in an event's selected data and checks which
 * entry lands under another key of the same event. The fixture fills "offered" and points the
 * dialogue at "offered" and "chosen"; each test shows the dialogue, plays keys and reads the
 * result through `Chosen()`.
 */
#include "framework/gui/contents/selected_data_choice.h"

#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {
namespace {

/// A dialogue that offers a sword and a shield from the event's own selected data.
class SelectedDataChoiceTest : public EventTest {
protected:
    SelectedDataChoiceTest() {
        Start();
        event = Graph({});
        event->SelectedData()->Change("offered", List<Ref<Managed>>{sword, shield}, ListChangeType::Set);
        dialogue->originSelectedData->key = Make<EventString>("offered");
        dialogue->storeSelectedData->key = Make<EventString>("chosen");
    }

    // Stays empty when nothing is stored under "chosen".
    List<Ref<Managed>> Chosen() {
        List<Ref<Managed>> chosen;
        event->SelectedData()->Get("chosen", chosen);
        return chosen;
    }

    Ref<GameEvent> event;
    Ref<SelectedDataChoice> dialogue = Make<SelectedDataChoice>();
    Ref<Managed> sword = Make<DummyContentSimple>("Sword", "Sword", "", "", Ref<Texture>());
    Ref<Managed> shield = Make<DummyContentSimple>("Shield", "Shield", "", "", Ref<Texture>());
};

TEST_F(SelectedDataChoiceTest, TheAcceptedEntryIsStoredAndTheBoxGoes) {
    dialogue->Show(event, -1);
    Step(2);
    // The sword has the cursor at first, so one Down reaches the shield.
    PlayInput("0 press Down\n+0.3s press Return\n+3 move 0 0");
    EXPECT_EQ(Chosen(), (List<Ref<Managed>>{shield}));
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
}

TEST_F(SelectedDataChoiceTest, TheCancelChoiceStoresNothingAndCancelIsIgnoredUnlessAllowed) {
    dialogue->Show(event, -1);
    Step(2);
    PlayInput("0 press RightControl\n+3 move 0 0");
    EXPECT_TRUE(Qarn::GUI()->Focus()) << "cancelling is not allowed";
    // The ignored cancel left the box open, and Return still takes its first entry.
    PlayInput("0 press Return\n+3 move 0 0");
    EXPECT_EQ(Chosen(), (List<Ref<Managed>>{sword}));

    dialogue->allowCancel = true;
    dialogue->cancelButton->type = AddButtonType::First;
    // Clears the sword stored by the first round; otherwise the check at the end could not tell
    // that the cancel choice, now ahead of the sword, stores nothing.
    event->SelectedData()->Change("chosen", List<Ref<Managed>>{}, ListChangeType::Set);
    dialogue->Show(event, -1);
    Step(2);
    PlayInput("0 press Return\n+3 move 0 0");
    EXPECT_TRUE(Chosen().IsEmpty()) << "the first choice is the cancel choice";
}

}  // namespace
}  // namespace QarnFramework
