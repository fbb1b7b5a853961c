/*
 * Draws each journal menu part off screen on both interfaces and checks that its boxes open and
 * change the picture. The fixture builds the journal, lays out four box columns and takes a
 * picture with no part open. Each test then configures one part and hands it to Shows, which opens
 * it with the menu key, checks its levels and compares the new picture with the empty one. The
 * empty picture has to come after the window and skin are set up and before a part opens, or the
 * difference would measure more than the part.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/core/combatant_information_display.h"
#include "framework/menu/parts/bestiary_area_menu_part.h"
#include "framework/menu/parts/bestiary_type_menu_part.h"
#include "framework/menu/parts/journal_parts_test.h"
#include "framework/menu/parts/log_menu_part.h"
#include "framework/menu/parts/quest_menu_part.h"
#include "framework/menu/parts/teleport_menu_part.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

using namespace Menu::Parts;

/// The boxes of the journal parts side by side, drawn for real off screen on either interface. With QARN_PICTURES
/// set to a folder, the pictures are kept there to be looked at.
class JournalPartsPictureTest : public PictureTest<JournalPartsTest>,
                                public testing::WithParamInterface<GUISystemType> {
protected:
    JournalPartsPictureTest() {
        DrawOn(GetParam());
        StartJournal();
        OpenWindow("Journal parts");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        // Four columns, for the deepest part.
        auto boxes = Qarn::GUIBoxes();
        while (boxes->data.Count() < 4) {
            boxes->data.Add(Make<GUIBoxSetting>());
        }
        // Each column is 440 wide and starts 470 after the one before, which leaves gaps of 30: 40
        // to 480, 510 to 950, 980 to 1420 and 1450 to 1890.
        for (int column = 0; column < 4; ++column) {
            boxes->Get(column)->boxBounds = Rect(40 + column * 470, 140, 440, 800);
        }
        empty = Picture(Path() + "-journal-empty");
    }

    // Prefixes the picture names so that the two interfaces do not write over each other, as in
    // "retained-logs" and "immediate-logs".
    std::string Path() const { return GetParam() == GUISystemType::NewUI ? "retained" : "immediate"; }

    /// Opens the part and takes its picture, which must show its boxes.
    Ref<Engine::Texture> Shows(Ref<JournalMenuPart> part, const std::string& name, int boxes) {
        OpenByKey(part);
        for (int level = 0; level < boxes; ++level) {
            EXPECT_TRUE(GUIBox::IsActive(part->BoxOf(level))) << name << " level " << level;
        }
        auto picture = Picture(Path() + "-" + name);
        // The threshold grows with the number of levels, so three boxes need more than 300
        // differing pixels. The count covers the whole picture; whether each single box is open is
        // checked by the loop above.
        EXPECT_GT(DifferingPixels(picture, empty), 100 * boxes) << name;
        return picture;
    }

    Ref<Engine::Texture> empty;
};

TEST_P(JournalPartsPictureTest, TheLogsShowTypesLogsAndText) {
    auto part = Make<LogMenuPart>();
    part->guiBoxID2 = 1;
    part->guiBoxID3 = 2;
    part->useTextTitle = true;
    // "%n" becomes the name of the log, so the text box of the diary is titled "Diary".
    part->textTitle = {"%n"};
    Shows(part, "logs", 3);
}

TEST_P(JournalPartsPictureTest, TheQuestsShowTypesQuestsAndInformation) {
    auto part = Make<QuestMenuPart>();
    part->guiBoxID2 = 1;
    part->guiBoxID3 = 2;
    part->useChoice = true;
    part->inactivateButton = Make<ContentButton>("Put aside");
    Shows(part, "quests", 3);
}

TEST_P(JournalPartsPictureTest, TheBestiaryByAreaShowsFourLevels) {
    auto part = Make<BestiaryAreaMenuPart>();
    part->entryInfo->page[0]->useTitle = true;
    part->entryInfo->page[0]->title = {"The %n"};
    part->guiBoxID2 = 1;
    part->guiBoxID3 = 2;
    part->guiBoxID4 = 3;
    Shows(part, "bestiary-areas", 4);
}

TEST_P(JournalPartsPictureTest, TheBestiaryByTypeShowsTypesEntriesAndAPage) {
    auto part = Make<BestiaryTypeMenuPart>();
    part->entryInfo->page[0]->useTitle = true;
    part->entryInfo->page[0]->title = {"The %n"};
    part->guiBoxID2 = 1;
    part->guiBoxID3 = 2;
    Shows(part, "bestiary-types", 3);
}

TEST_P(JournalPartsPictureTest, TheTeleportsShowTypesAndPlaces) {
    auto part = Make<TeleportMenuPart>();
    part->guiBoxID2 = 1;
    part->showUnavailableTeleports = true;
    Shows(part, "teleports", 2);
}

// Runs the five tests once per interface, which makes ten cases.
INSTANTIATE_TEST_SUITE_P(BothInterfaces, JournalPartsPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
