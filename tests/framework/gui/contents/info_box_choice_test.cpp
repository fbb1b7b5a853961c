#include "framework/gui/contents/info_box_choice.h"

#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class InfoBoxChoiceTest : public FrameworkTest {
protected:
    InfoBoxChoiceTest() {
        Start();
        // Closing takes a while.
        Qarn::GUIBoxes()->Get(0)->closeBoxBehaviour->useFade = true;
    }

    /// A callback that counts its calls in `calls[index]`.
    Notify Counting(int index) {
        return Bind(Qarn::Core(), [this, index] { calls[index]++; });
    }

    int calls[3] = {0, 0, 0};
};

TEST_F(InfoBoxChoiceTest, ShowingAgainUpdatesTheOpenBox) {
    auto info = Make<InfoBoxChoice>();
    info->Show("Place", "Pick a cell", Counting(0));
    info->Show("Place", "Pick another cell", Counting(1));
    Step();
    EXPECT_EQ(LiveCount<GUIBox>(), 1);
    info->Close();
    info->Show("Place", "Again", Counting(2));
    Step();
    // The closing box and a new one.
    EXPECT_EQ(LiveCount<GUIBox>(), 2);
    StepSeconds(1);
    EXPECT_EQ(LiveCount<GUIBox>(), 1);

    // The callback last given runs once when a box of the record closes; the replaced ones never run.
    info->Closed(nullptr);
    info->Closed(nullptr);
    EXPECT_EQ(calls[0], 0);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(calls[2], 1);
}

}  // namespace
}  // namespace QarnFramework
