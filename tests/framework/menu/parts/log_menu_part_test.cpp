#include "framework/menu/parts/log_menu_part.h"

#include "framework/core/data/data_object.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/menu/parts/journal_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::LogMenuPart;

class LogMenuPartTest : public JournalPartsTest {
protected:
    void SetUp() override { StartJournal(); }
};

TEST_F(LogMenuPartTest, KeysWalkDownTheTypeTreeToALetterAndCancelClimbsBackAndCloses) {
    auto part = Make<LogMenuPart>();
    part->useTextTitle = true;
    part->textTitle = {"About %n"};
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Books"}) << "the notes hold no learned log";
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Diary"}) << "the letters lie below";
    EXPECT_EQ(Message(part->BoxOf(2)), "Dear diary");
    EXPECT_EQ(Name(part->BoxOf(2)), "About Diary");

    Keys("0 press Return");
    EXPECT_EQ(part->ParentType(), kBooks);
    EXPECT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"Books", "Letters"}));
    Keys("0 press Down\n+0.3s press Return");
    EXPECT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Letter"});
    EXPECT_EQ(Message(part->BoxOf(2)), "Come home");

    Keys("0 press RightControl");
    EXPECT_TRUE(part->BoxOf(0)->Focused());
    Keys("0 press RightControl");
    EXPECT_EQ(part->ParentType(), -1);
    EXPECT_EQ(part->SelectionOf(0), 0) << "the books are selected again";
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Books"});
    Keys("0 press RightControl");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
    EXPECT_TRUE(part->IsClosed());
}

}  // namespace
}  // namespace QarnFramework
