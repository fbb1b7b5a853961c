/*
 * Exercises the message console, from single lines up to the texts that print into it. A line goes
 * in with a type number, is wrapped in the texts of the settings and of its type, and comes back
 * from GetLines() ending in "#!all" and a newline. The fixture changes the framework's own
 * settings object, so a flag set in a test also reaches the consoles of the game and of the
 * combatants. The later tests print through text objects, which fill in codes and choose the
 * consoles that receive the line.
 */
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_type.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class ConsoleTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        settings = Qarn::ConsoleSettings();
        settings->useConsole = true;
        // Several tests log with type 1, so a second type has to exist beside type 0.
        if (Qarn::ConsoleTypes()->Count() < 2) {
            Qarn::ConsoleTypes()->Add();
        }
    }

    /// A member of the player's group, whose doings are logged wherever it is.
    static Ref<Combatant> Named(const std::string& name, Ref<Group> group = Qarn::Game()->ActiveGroup()) {
        // Console output is off for the creation itself, so that the tests count just the lines
        // they print.
        auto combatant = Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
        combatant->SetRenameableName(name);
        return combatant;
    }

    static int LineCount(Ref<ConsoleHandler> console) {
        const std::string lines = console->GetLines(false);
        int count = 0;
        // Counts the end marker instead of newlines, so a text with a line break inside it would
        // still count once.
        for (std::size_t at = lines.find("#!all\n"); at != std::string::npos; at = lines.find("#!all\n", at + 1)) {
            count++;
        }
        return count;
    }

    Ref<ConsoleSettings> settings;
};

// Type 0 gets 51 lines and loses a0, while type 1 keeps all ten of its own, because the limit of
// 50 applies to each type separately. Reading all types then cuts the 60 remaining lines to the
// newest 50: b0 to b9 and the forty lines a11 to a50.
TEST_F(ConsoleTest, EachTypeKeepsItsOwnNewestLinesUpToTheLimit) {
    auto console = Make<ConsoleHandler>(false);
    for (int i = 0; i < 51; i++) {
        console->AddLine("a" + std::to_string(i), 0);
    }
    for (int i = 0; i < 10; i++) {
        console->AddLine("b" + std::to_string(i), 1);
    }
    EXPECT_EQ(console->GetLines(1, false).find("b0#!all\n"), 0u);
    const std::string typeA = console->GetLines(0, false);
    EXPECT_EQ(typeA.find("a0#"), std::string::npos) << "the oldest line of its type went";
    // The hash ends the number, so a10 cannot pass for a1.
    EXPECT_EQ(typeA.find("a1#!all\n"), 0u);
    EXPECT_EQ(LineCount(console), 50) << "all lines are cut at the limit";

    const std::string newestFirst = console->GetLines(true);
    EXPECT_EQ(newestFirst.find("b9#!all\n"), 0u);
    EXPECT_EQ(console->GetLines(false).find("a11#!all\n"), 0u) << "the newest 50, oldest first";
    // Lines are merged by age, whatever the order in which the types are listed.
    EXPECT_EQ(console->GetLines(List<int>{1, 0}, true), newestFirst);
    const int twice[] = {1, 1};
    EXPECT_EQ(console->GetLines(std::span<const int>(twice), true).find("b9#!all\nb9#!all\nb8"), 0u)
        << "a line comes once for every listed entry of its type";
    console->Clear(0);
    EXPECT_EQ(LineCount(console), 10);
    console->Clear();
    EXPECT_EQ(console->GetLines(false), "");
}

// Blocks are counted: after two calls with true, one call with false still leaves the console
// blocked. The surplus false calls do no harm, and the empty text is refused for being empty,
// since "seen" gets through right after it with no further change to the block.
TEST_F(ConsoleTest, ABlockedConsoleOrAnEmptyTextTakesNoLineAndTellsNobody) {
    auto console = Make<ConsoleHandler>(false);
    int added = 0;
    int changes = 0;
    console->LineAdded() += Bind(Qarn::Core(), [&added](int, const std::string&) { added++; });
    console->Changed() += Bind(Qarn::Core(), [&changes] { changes++; });
    console->SetBlocked(true);
    console->SetBlocked(true);
    console->AddLine("hidden", 0);
    console->SetBlocked(false);
    console->AddLine("still hidden", 0);
    console->SetBlocked(false);
    console->SetBlocked(false);
    console->AddLine("", 0);
    EXPECT_EQ(added + changes, 0);
    console->AddLine("seen", 0);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(console->GetLines(false), "seen#!all\n");
}

// The settings' texts go on first and the type's texts around them: "Hit" becomes "> Hit" and then
// "[> Hit]". Listeners of LineAdded() receive the bare text, before any wrapping.
TEST_F(ConsoleTest, TheTypesTextsEncloseThoseOfTheSettings) {
    auto type = Qarn::ConsoleTypes()->Get(1);
    type->beforeLineText = PerLanguage("[");
    type->afterLineText = PerLanguage("]");
    settings->beforeLineText = PerLanguage("> ");
    auto console = Make<ConsoleHandler>(false);
    std::string raw;
    console->LineAdded() += Bind(Qarn::Core(), [&raw](int, const std::string& text) { raw = text; });
    console->AddLine("Hit", 1);
    EXPECT_EQ(raw, "Hit");
    EXPECT_EQ(console->GetLines(false), "[> Hit]#!all\n");
    // No type 99 exists, yet the line is stored and read back under that number; just the wrapping
    // texts are taken from entry 0.
    console->AddLine("Out of range", 99);
    EXPECT_EQ(console->GetLines(99, false), "> Out of range#!all\n") << "entry 0 stands in, without texts";
    EXPECT_EQ(type->GetIconTextCode(), "#consoletype.icon1#");
}

// The constructor's flag tells the two kinds apart: true makes a combatant's console, which stays
// enabled when useConsole is off.
TEST_F(ConsoleTest, WithoutTheConsoleOnlyCombatantConsolesKeepLines) {
    settings->useConsole = false;
    auto global = Make<ConsoleHandler>(false);
    auto own = Make<ConsoleHandler>(true);
    EXPECT_FALSE(global->Enabled());
    EXPECT_TRUE(own->Enabled());
    global->AddLine("lost", 0);
    own->AddLine("kept", 0);
    EXPECT_EQ(global->GetLines(false), "");
    EXPECT_EQ(own->GetLines(false), "kept#!all\n");
}

TEST_F(ConsoleTest, AutoRemovalTakesOneLineEachIntervalEvenWhilePaused) {
    settings->autoRemoveLines = true;
    settings->autoRemoveEvery = 3;
    auto console = Make<ConsoleHandler>(false);
    Qarn::Game()->PauseGame(true, true, false);
    for (const char* text : {"one", "two", "three"}) {
        console->AddLine(text, 0);
    }
    // Nothing else ticks a console made by hand, so each frame is followed by a call to Tick().
    // The seconds are turned into frames at 60 a second, so 2.9 gives 174 frames.
    const auto tickFor = [&](float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; frames--) {
            Step();
            console->Tick();
        }
    };
    tickFor(2.9f);
    EXPECT_EQ(LineCount(console), 3);
    // This makes 3.1 seconds in all, just past the first interval of 3. The next two waits end at
    // 6.1 and 9.1 seconds, each past one more interval, so one line goes each time although all
    // three were added together.
    tickFor(0.2f);
    EXPECT_EQ(console->GetLines(false), "two#!all\nthree#!all\n");
    tickFor(3);
    EXPECT_EQ(LineCount(console), 1);
    tickFor(3);
    EXPECT_EQ(LineCount(console), 0);
    Qarn::Game()->PauseGame(false, true, false);
}

// Data without the key "ownActionTargetNames" counts as older, and all of these flags are then
// switched on, even the learning one that the data explicitly stores as false.
TEST_F(ConsoleTest, OlderSettingsUseTheirOwnNameDisplaysForEveryList) {
    auto older = Make<ConsoleSettings>();
    auto data = Make<DataObject>();
    data->Set("ownLearningGroupNames", false);
    older->SetData(data);
    EXPECT_TRUE(older->ownActionTargetNames);
    EXPECT_TRUE(older->ownLearningGroupNames);
    EXPECT_TRUE(older->ownForgettingGroupNames);
    EXPECT_TRUE(older->ownInventoryOwnerNames);

    auto current = Make<ConsoleSettings>();
    // Adding this key to the same data is enough to make it count as current: the stored false is
    // kept, and the inventory flag, which has no stored value, stays off.
    data->Set("ownActionTargetNames", false);
    current->SetData(data);
    EXPECT_FALSE(current->ownActionTargetNames);
    EXPECT_FALSE(current->ownInventoryOwnerNames);
}

// The codes in the level-up text are replaced before the settings' text is put in front, and the
// result lands in the game's console.
TEST_F(ConsoleTest, ALevelUpLineIsFilledAndThenWrapped) {
    settings->beforeLineText = PerLanguage("* ");
    auto ann = Named("Ann");
    settings->levelUp->Print(ann, {}, "7");
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), "* Ann reaches level 7.#!all\n");
    settings->levelUp->Print(Named("Far", Make<Group>()), {}, "2");
    EXPECT_EQ(LineCount(Qarn::Game()->Console()), 1) << "someone out of range, away from the player's group";
}

// The expected text asks the value itself to format -5, so the test holds for whatever number
// format the value is set up with.
TEST_F(ConsoleTest, AStatusValueLineShowsTheChangeAsTheValueFormatsIt) {
    auto value = Qarn::StatusValues()->Get(0);
    settings->statusDecreaseSV->Print(Named("Ann"), value, -5);
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false),
              "Ann -" + value->FormatValue(-5) + " " + value->GetName() + ".#!all\n");
}

TEST_F(ConsoleTest, ActionLinesGoToTheGameAndToEveryCombatantConcerned) {
    settings->useCombatantConsoles = true;
    auto user = Named("Ann");
    auto bo = Named("Bo");
    auto cy = Named("Cy");
    auto perTarget = Make<ConsoleTextActionPreview>("%un hits %tn%tsv.");
    // Prints one line for each target instead of one line that lists them all.
    perTarget->usePerCombatant = true;
    perTarget->Print(user, {user, bo, cy}, {}, {});
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), "Ann hits Ann.#!all\nAnn hits Bo.#!all\nAnn hits Cy.#!all\n");
    // Ann is the user in all three lines, so each of them reaches her console, and the line in
    // which she is also the target comes just once. Bo and Cy receive only the line that names
    // them.
    EXPECT_EQ(LineCount(user->Console()), 3);
    EXPECT_EQ(bo->Console()->GetLines(false), "Ann hits Bo.#!all\n");
    EXPECT_EQ(LineCount(cy->Console()), 1);

    // Without usePerCombatant both targets share one line, which raises Cy's count from one to
    // two. The ability is empty and leaves no name, hence the two spaces after "uses" in the
    // expected text.
    settings->actionAbility->Print(user, {bo, cy}, {}, {});
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(true).find("Ann uses  on Bo, Cy.#!all\n"), 0u);
    EXPECT_EQ(LineCount(cy->Console()), 2);
}

TEST_F(ConsoleTest, AnAILineNeedsTheGamesConsole) {
    settings->useCombatantConsoles = true;
    auto line = Make<ConsoleTextAI>("(%) added.");
    Ref<IShortcut> item = Make<ItemShortcut>();
    line->Print(item, 3);
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), "(" + item->FormatQuantity(3) + ") added.#!all\n");
    // Emptied here so that the later check for an empty console speaks for the prints that follow.
    Qarn::Game()->Console()->Clear();

    // An AI line has no combatant whose console could take it, so it is lost when the game's
    // console is off. The combatant line still reaches Ann's own console.
    settings->useConsole = false;
    line->Print(item, 3);
    auto combatant = Make<ConsoleTextCombatant>("%n joins the group.");
    auto ann = Named("Ann");
    combatant->Print(ann);
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), "");
    EXPECT_EQ(ann->Console()->GetLines(false), "Ann joins the group.#!all\n") << "only the AI line is dropped";
}

// A combatant's console, made with its first line, takes its lines off one at a time in the tick of a combatant in
// play, which has no other work and would sleep without it.
TEST_F(ConsoleTest, ACombatantsConsoleTakesItsLinesOffInTheTickOfTheCombatantInPlay) {
    settings->useCombatantConsoles = true;
    settings->autoRemoveLines = true;
    settings->autoRemoveEvery = 0.5f;
    // Done before Named() creates Ann from setting 0, so that she has a body to spawn.
    Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    auto ann = Named("Ann");
    ann->Object()->Spawn({}, /*setRotation=*/false, 0, /*setScale=*/false, Vector3(1, 1, 1));
    StepSeconds(0.5f);
    auto line = Make<ConsoleTextCombatant>("%n waves.");
    line->Print(ann);
    line->Print(ann);
    ASSERT_EQ(LineCount(ann->Console()), 2);
    // With an interval of 0.5 seconds, one line is gone after 0.75 seconds. The next wait ends at
    // 1.25 seconds, past the second interval at 1.0, and takes the other line.
    StepSeconds(0.75f);
    EXPECT_EQ(LineCount(ann->Console()), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(LineCount(ann->Console()), 0);
}

}  // namespace
}  // namespace QarnFramework
