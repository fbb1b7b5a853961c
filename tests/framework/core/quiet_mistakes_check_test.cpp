/*
 * Writes a small game to disk, runs the project check over it and compares the whole list of
 * findings, word for word and in order. A test fills a Game with its mistake and hands it to
 * Check, which lays down the files, opens the game anew and returns what ProjectCheck::Run says.
 * Since a finding carries its file, line and column, the tabs and newlines of the XML and JSON
 * fragments are part of what is expected. Some tests call the finders for text codes, date
 * patterns or section tags directly, without a game, and others time the check on growing input.
 */
#include "framework/core/startup/quiet_mistakes_check.h"

#include <map>
#include <random>

#include "engine/render/texture.h"
#include "engine/storage/input_limits.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/startup/project_check.h"
#include "framework/core/startup/section_names_check.h"
#include "framework/core/startup/silent_settings.h"
#include "framework/core/startup/text_codes_check.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/variables/language.h"
#include "support/framework_test.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

/// A game that loads without a word, each of whose files may hold one mistake that plays to nothing.
class QuietMistakesCheckTest : public FrameworkTest {
protected:
    // The members start out as a game that has no findings, so a test changes the part that holds
    // its mistake and can expect that finding alone. The texts are spliced into the files exactly
    // as they stand, so a fragment has to be well formed where it lands, unless damage is what the
    // test is about.
    struct Game {
        // Step 0 goes on to step 1, whose exit of -1 ends the event. With two steps the numbers
        // that name a step are 0 and 1, so 2 is the first one past them.
        std::string event = Event(Wait(0, 1) + Wait(1, -1));
        /// The kind of event asset that holds `event`.
        std::string eventClass = "QarnGameEvent";
        // This member and the formulas are written in every game, since Check lists both kinds in
        // the project by itself. A registry without entries gives the check nothing to tell.
        std::string battleAIs = "<battleAIs>\n</battleAIs>\n";
        std::string formulas = "<formulas>\n</formulas>\n";
        // Goes right behind the first object inside the scene's JSON array, so a text here has to
        // begin with a comma and hold whole objects. The first object is objects[0], so what is
        // added here counts from objects[1].
        std::string objects = "";
        /// Further kinds of settings, each by its key, read from "data/KEY.xml".
        List<std::pair<std::string, std::string>> kinds;
    };

    static std::string Wait(int index, int next) {
        return "\t\t\t<" + ToString(index) + " next=\"" + ToString(next) +
               "\" >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[WaitStep]]></_type>\n\t\t\t\t</_string>\n\t\t\t</" +
               ToString(index) + ">\n";
    }

    /// A wait for as long as the number under the name says, read from the game's variables or, with `local`, the
    /// event's own.
    static std::string WaitFor(int index, int next, const std::string& name, bool local) {
        // The type of 1 makes the time a variable's name instead of a number. The name stands on
        // the seventh line of the step, and the whole takes ten lines, or twelve with the two of
        // the origin record. The origin comes after the name, so it moves the steps behind this
        // one but not the name's own place.
        const std::string at = ToString(index);
        return "\t\t\t<" + at + " next=\"" + ToString(next) +
               "\" >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[WaitStep]]></_type>\n\t\t\t\t</_string>\n"
               "\t\t\t\t<time type=\"1\" >\n\t\t\t\t\t<_string>\n\t\t\t\t\t\t<name><![CDATA[" +
               name + "]]></name>\n\t\t\t\t\t</_string>\n" +
               (local ? "\t\t\t\t\t<variableOrigin origin=\"0\" >\n\t\t\t\t\t</variableOrigin>\n" : "") +
               "\t\t\t\t</time>\n\t\t\t</" + at + ">\n";
    }

    // The event starts at step 0, and the steps given are placed as they are, so their indices
    // have to count up from 0 in the text. Three lines stand before them: the event's tag, the
    // section and the list of steps. Every place expected in events/talk.xml counts from there.
    static std::string Event(const std::string& steps) {
        return "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<step>\n" + steps +
               "\t\t</step>\n\t</_subarrays>\n</event>\n";
    }

    /// An event step that checks a flag under the key, or sets it, and goes on at `next` either way; with `local`, in
    /// the event's own variables.
    static std::string Variable(int index, int next, const std::string& kind, const std::string& list,
                                const std::string& key, const std::string& extra, bool local = false) {
        // Takes 18 lines, or 20 with `local`, whose origin record stands before the list. The
        // key's text is on the 11th line, or the 13th with the origin, at column 11 behind ten
        // tabs. `list` names the record that the step class reads, "change" for setting and
        // "condition" for checking, and `extra` holds attributes of the variable's entry, such as
        // the type of a change.
        return "\t\t\t<" + ToString(index) + " next=\"" + ToString(next) +
               "\" >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[" + kind + "]]></_type>\n\t\t\t\t</_string>\n" +
               (local ? "\t\t\t\t<variableOrigin origin=\"0\" >\n\t\t\t\t</variableOrigin>\n" : "") + "\t\t\t\t<" +
               list + ">\n\t\t\t\t\t<_subarrays>\n\t\t\t\t\t\t<gameVariable>\n" + "\t\t\t\t\t\t\t<0 " + extra +
               ">\n\t\t\t\t\t\t\t\t<key >\n\t\t\t\t\t\t\t\t\t<_string>\n" + "\t\t\t\t\t\t\t\t\t\t<value><![CDATA[" +
               key + "]]></value>\n\t\t\t\t\t\t\t\t\t</_string>\n" +
               "\t\t\t\t\t\t\t\t</key>\n\t\t\t\t\t\t\t</0>\n\t\t\t\t\t\t</gameVariable>\n\t\t\t\t\t</"
               "_subarrays>\n\t\t\t\t</" +
               list + ">\n\t\t\t</" + ToString(index) + ">\n";
    }

    /// A battle AI of one grid move step, whose move's target cells are those given.
    static std::string BattleAI(const std::string& targetCells) {
        return "<battleAIs>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 startIndex=\"0\" >\n\t\t\t\t<_subarrays>\n"
               "\t\t\t\t\t<step>\n\t\t\t\t\t\t<0 >\n\t\t\t\t\t\t\t<_string>\n"
               "\t\t\t\t\t\t\t\t<_type><![CDATA[GridMoveStep]]></_type>\n\t\t\t\t\t\t\t</_string>\n"
               "\t\t\t\t\t\t\t<gridMove >\n" +
               targetCells +
               "\t\t\t\t\t\t\t</gridMove>\n\t\t\t\t\t\t</0>\n\t\t\t\t\t</step>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n"
               "\t\t</data>\n\t</_subarrays>\n</battleAIs>\n";
    }

    // Lays down every file of the game before opening it, then returns the findings in the order
    // in which the check gives them. A test may call it again and again with other games: the
    // project file is written anew each time and lists only the kinds of the game at hand, so a
    // data file left from an earlier round is in no list. Models and other extra files have to be
    // written by the test before this call.
    List<std::string> Check(const Game& game) {
        WriteGameFile("game.json", R"({"title": "Test", "scenes": ["scenes/first.scene"]})");
        WriteGameFile("scenes/first.scene", R"({"objects": [{"name": "Game", "components": [
            {"class": "GameStarter", "project": "data/project.asset"}]})" +
                                                game.objects + "]}");
        // The two lists are built side by side, since a key and its file belong together by their
        // position alone. Each begins with the two kinds that every game has, and whatever is
        // added to one has to be added to the other at the same time.
        std::string keys = R"("battleAIs", "formulas")";
        std::string files = R"("data/battle_ais.xml", "data/formulas.xml")";
        // Each further kind adds one key and one file at the same position. The file is named
        // after the key, which is why findings speak of data/items.xml or data/inputKeys.xml,
        // while the battle AIs keep their own file name.
        for (const auto& [key, text] : game.kinds) {
            keys += ", \"" + key + "\"";
            files += ", \"data/" + key + ".xml\"";
            WriteGameFile("data/" + key + ".xml", text);
        }
        // Written after the loop, since only then are both lists complete.
        WriteGameFile("data/project.asset",
                      R"({"class": "QarnProjectAsset", "keys": [)" + keys + R"(], "data": [)" + files + "]}");
        WriteGameFile("data/battle_ais.xml", game.battleAIs);
        WriteGameFile("data/formulas.xml", game.formulas);
        // No object of the scene names this event, so what is found in it shows that the check
        // goes through the game's event assets themselves and not only through those that a scene
        // starts. The asset's class decides the kind of event, while the steps come from the XML
        // file beside it.
        WriteGameFile("events/talk.asset", R"({"class": ")" + game.eventClass + R"(", "data": "events/talk.xml"})");
        WriteGameFile("events/talk.xml", game.event);
        // Has to come after the last file is written and before the check runs, so that the check
        // sees this game and not the one of an earlier call in the same test.
        OpenGameAnew();
        return ProjectCheck::Run();
    }
};

// Holds the sound counterpart of several mistakes that the tests below make, all in one game, so
// that a check that speaks too readily is noticed here. The counterparts are a variable that is
// both set and read, a cell inside its grid, collectors that give all they hold and a grid move
// with cells to go to.
TEST_F(QuietMistakesCheckTest, AGameWithoutTheMistakesHasNoFindings) {
    Game game;
    // Step 0 sets "demand" and step 1 reads it under the same spelling, so the read has a key that
    // something in the game sets. Step 1 ends the event by -1.
    game.event = Event(Variable(0, 1, "ChangeGameVariableStep", "change", "demand", "type=\"1\" ") +
                       Variable(1, -1, "CheckGameVariableStep", "condition", "demand", ""));
    // Rows and columns count from 0, so the cell at row 1 and column 1 is the last one of a grid
    // of 2 by 2, not one past it. The first collector is of the default kind and holds one item;
    // the second holds two, which is no mistake because its collectionType is another.
    game.objects = R"(, {"name": "Grid", "components": [{"class": "BattleGridComponent", "rows": 2, "columns": 2}],
        "children": [{"name": "Corner", "components": [{"class": "BattleGridCellComponent", "row": 1, "column": 1}]}]},
        {"name": "Herbs", "components": [{"class": "ItemCollector", "item": [{"id": 0}]},
                                         {"class": "ItemCollector", "collectionType": 2, "item": [{"id": 0}, {"id": 0}]}]})";
    // A maxDistance of 1 leaves cells around the target once the target's own cell is taken away.
    // Without this record the same move would be told as one that goes nowhere.
    game.battleAIs = BattleAI("\t\t\t\t\t\t\t\t<targetCells maxDistance=\"1\" >\n\t\t\t\t\t\t\t\t</targetCells>\n");
    EXPECT_EQ(Check(game), List<std::string>{});
}

TEST_F(QuietMistakesCheckTest, AnExitPastTheEventsStepsOrBelowThemIsToldWhereItIsKept) {
    const std::string at =
        "[warning] events/talk.xml:9:7: the event \"talk\" (events/talk.xml), step[1].next: step 1 "
        "(Wait) goes on by its exit \"Next\" to step ";
    // The event has steps 0 and 1. An exit to 2 is past them and one to -5 is below them, which
    // gets a hint about -1 since that is how an ending is written. An exit of -1 is that ending,
    // and one of 0 goes back to the start, which is allowed, so neither is told.
    const std::pair<int, std::string> cases[] = {
        {2, at + "2, past the event's 2 steps (they count from 0), so the event ends there"},
        {-5, at + "-5, which is no step, so the event ends there; an exit that ends the event is written -1, or left "
                  "out"},
        {-1, ""},
        {0, ""},
    };
    for (const auto& [next, says] : cases) {
        Game game;
        game.event = Event(Wait(0, 1) + Wait(1, next));
        // An empty text stands for no finding at all. Comparing the whole list also proves that
        // the mistake is told once and that nothing else in the game is told with it.
        EXPECT_EQ(Check(game), says.empty() ? List<std::string>{} : List<std::string>{says}) << next;
    }
}

TEST_F(QuietMistakesCheckTest, AStartPastTheEventsStepsIsToldAtItsKey) {
    Game game;
    // The start is changed in the finished text, since Event always writes 0. The attribute
    // follows "<event " on the first line, which puts it at column 8.
    game.event = Text::Replace(Event(Wait(0, 1) + Wait(1, -1)), "startIndex=\"0\"", "startIndex=\"2\"");
    EXPECT_EQ(Check(game),
              List<std::string>{"[warning] events/talk.xml:1:8: the event \"talk\" (events/talk.xml), startIndex: the "
                                "event starts at step 2, past its 2 steps (they count from 0), so it ends as it "
                                "starts"});
    // Works on the text already changed, so it looks for the 2 that was put there above. Of two
    // steps, 1 is the last, which is where the range ends.
    game.event = Text::Replace(game.event, "startIndex=\"2\"", "startIndex=\"1\"");
    EXPECT_EQ(Check(game), List<std::string>{}) << "the last step is no step past them";
}

// A battle AI and a formula are graphs of steps as an event is, and end where a start or an exit leads past them.
TEST_F(QuietMistakesCheckTest, AStartOrAnExitPastABattleAIsOrAFormulasStepsIsToldAtItsKey) {
    const auto graph = [](const std::string& root, int start, const std::string& stepClass, int next) {
        return "<" + root + ">\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 startIndex=\"" + ToString(start) +
               "\" >\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<step>\n\t\t\t\t\t\t<0 next=\"" + ToString(next) +
               "\" >\n\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<_type><![CDATA[" + stepClass +
               "]]></_type>\n\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t</0>\n\t\t\t\t\t</step>\n\t\t\t\t</_subarrays>\n"
               "\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</" +
               root + ">\n";
    };
    // The %s stands for the kind's name in messages that are alike for both kinds. It is filled in
    // when a case runs, so that each message is written once.
    const std::string startPast =
        "data[0].startIndex: the %s starts at step 1, past its 1 step (they count from 0), so "
        "it ends as it starts";
    // Here %s occurs twice and %c stands for the step's class, so filling in the kind has to reach
    // both places. With one step, only 0 names a step, and an exit to 3 is past it.
    const std::string exitPast =
        "data[0].step[0].next: step 0 (%c) goes on by its exit \"Next\" to step 3, past the "
        "%s's 1 step (they count from 0), so the %s ends there";
    struct Case {
        bool formula;
        int start;
        int next;
        std::string says;
    };
    // Each kind is tried with a start past its steps and with an exit past them. The quiet cases
    // differ on purpose: the battle AI's step leads back to itself by 0, and the formula starts at
    // -1 and ends at -1, none of which is a number past the steps.
    for (const Case& mistake : List<Case>{
             {false, 1, -1, "[warning] data/battle_ais.xml:4:7: " + startPast},
             {false, 0, 3, "[warning] data/battle_ais.xml:7:10: " + exitPast},
             {false, 0, 0, ""},
             {true, 1, -1, "[warning] data/formulas.xml:4:7: " + startPast},
             {true, 0, 3, "[warning] data/formulas.xml:7:10: " + exitPast},
             {true, -1, -1, ""},
         }) {
        Game game;
        const std::string kind = mistake.formula ? "formula" : "battle AI";
        // The step class has to be one that the kind in question can hold, or the file would have
        // another mistake than the one under test. Its name also appears in the finding, in the
        // place of %c.
        const std::string stepClass = mistake.formula ? "LevelStep" : "GetNearestStep";
        (mistake.formula ? game.formulas : game.battleAIs) =
            graph(mistake.formula ? "formulas" : "battleAIs", mistake.start, stepClass, mistake.next);
        // The kind is filled in first and the step class second. Neither name holds a placeholder,
        // so the order changes nothing in the result, and a case with an empty text stays empty.
        const std::string says = Text::Replace(Text::Replace(mistake.says, "%s", kind), "%c", stepClass);
        EXPECT_EQ(Check(game), says.empty() ? List<std::string>{} : List<std::string>{says})
            << kind << " starting at " << mistake.start << ", its step going on to " << mistake.next;
    }
}

TEST_F(QuietMistakesCheckTest, AnEntryCalledByAnEarlierOnesNameIsToldWithTheFirstsPlace) {
    // Writes one entry for each name. An empty name leaves the whole text section out, so that
    // entry takes two lines instead of five. The place of every later entry depends on that, as
    // the expected places below show.
    const auto named = [](const List<std::string>& names) {
        std::string entries;
        for (int index = 0; index < names.Count(); ++index) {
            const std::string at = ToString(index);
            entries += "\t\t\t<" + at + " >\n" +
                       (names[index].empty() ? ""
                                             : "\t\t\t\t<_string>\n\t\t\t\t\t<name><![CDATA[" + names[index] +
                                                   "]]></name>\n\t\t\t\t</_string>\n") +
                       "\t\t\t</" + at + ">\n";
        }
        return "<battleAIs>\n\t<_subarrays>\n\t\t<data>\n" + entries + "\t\t</data>\n\t</_subarrays>\n</battleAIs>\n";
    };
    Game game;
    game.battleAIs = named({"Bite", "Hex", "", "Bite", "", "bite"});
    EXPECT_EQ(Check(game),
              List<std::string>{"[warning] data/battle_ais.xml:16:4: data[3]: the name \"Bite\" is data[0]'s too, at "
                                "data/battle_ais.xml:4:4: the two are told apart by their places in the list alone, "
                                "and show alike wherever a menu or a text names them"})
        << "entries without a name, and a name in other letters, are no name given twice";
}

TEST(MisspeltTextCodesTest, AHashAndAWordNearAFamilysNameThatBeginsNoneIsAMisspeltCode) {
    // Each case pairs a text with what is expected of it, written as the word found and the word
    // meant with a space between them, in the order in which they stand in the text. An empty list
    // means that nothing there may be taken for a misspelling. A code run into its key keeps the
    // key in both words, as "varflotgold" and "varfloatgold" do.
    const std::pair<std::string, List<std::string>> cases[] = {
        {"Take #varflot.gold# coins", {"varflot varfloat"}},
        {"#Wait, then #sceneobect.name and #teleprt.name4#",
         {"Wait wait", "sceneobect sceneobject", "teleprt teleport"}},
        // Codes as the text codes write them: a family's name and what follows it.
        {"#varfloatgold# #item.name3# #w #iconsize #text.color #!color #< ## #*battles.won #date.local", {}},
        // A "#" of prose or a colour: before a digit or a sign, or before a word that no family's name is near.
        {"Room #5, #1 in town, #ff8800, #hashtag, #gold, # and #", {}},
        // Two neighbouring letters swapped, and a variable's code misspelt and run into its key.
        {"#itme.name3# #varflotgold# #varsting.hero# #varflotgold and more",
         {"itme item", "varflotgold varfloatgold", "varsting varstring"}},
        // A word of a letter or two, as a room's or a gate's, is too short to be judged.
        {"Room #A, gate #B2, #X1, #Wt", {}},
    };
    for (const auto& [text, expected] : cases) {
        // The results are flattened into plain strings so that one comparison covers how many
        // there are, their order and both words of each.
        List<std::string> found;
        for (const MisspeltTextCode& code : MisspeltTextCodesIn(text)) {
            found.Add(code.written + " " + code.meant);
        }
        EXPECT_EQ(found, expected) << text;
    }
}

TEST(TextCodeSlipsTest, ACodeOfAKnownFamilyWrittenOtherwiseThanItReadsIsToldWithWhatToWrite) {
    // The middle of the messages in which the index is at fault and the right way of writing can
    // be shown. It ends in "write ", so each case adds the corrected code right after it.
    const std::string shown = ", so the text shows the code as written; write ";
    // The family is known in all of these, and what is judged is the part, the index and the
    // closing sign. An index counts as plain when it is a whole number without decoration: 3 and
    // -1 pass, while "03", " 3" and "+3" are told. Where digits can be read out of the index, the
    // advice keeps them, as #item.name3#; for "Sword" there are none, so an example is offered
    // instead.
    const std::pair<std::string, List<std::string>> cases[] = {
        // Codes as they are written: indices plain and closed, a part of no index run into the text after it.
        {"#item.name3# #item.typedesc0# #researchitem.name1#2# #faction.benefit0#1# #area.current #battle.turns "
         "#text.color2#Red#!color #text.bold #actor.classdesc1# #logtext4# #varfloat gold# #varcfloat g#0.00# "
         "#item.name-1# #date.local HH:mm# #currentsorting.name #playergroup.size",
         {}},
        // An index given in play by a variable's code, which is replaced before the data's codes are.
        {"#item.name#varifloat pick## #faction.sympathy0##varifloat other##", {}},
        {"#item.nmae3#",
         {"\"#item.nmae3#\": #item. takes no part \"nmae\"" +
          std::string(", so the text shows the "
                      "code as written; did you mean #item.name?")}},
        {"#text.colour2#",
         {"\"#text.colour2#\": #text. takes no part \"colour\", so the text shows the code as "
          "written; did you mean #text.color?"}},
        {"#item.name#", {"\"#item.name#\": its index is missing" + shown + "#item.name3#, with the entry's index"}},
        {"#item.name03# #item.name 3# #item.name+3#",
         {"\"#item.name03#\": its index \"03\" is no plain whole number" + shown + "#item.name3#",
          "\"#item.name 3#\": its index \" 3\" is no plain whole number" + shown + "#item.name3#",
          "\"#item.name+3#\": its index \"+3\" is no plain whole number" + shown + "#item.name3#"}},
        {"#item.nameSword#",
         {"\"#item.nameSword#\": its index \"Sword\" is no plain whole number" + shown +
          "#item.name3#, with the entry's index"}},
        {"#item.Name3#",
         {"\"#item.Name3#\": #item. takes no part \"Name\", so the text shows the code as written; "
          "did you mean #item.name?"}},
        {"A #item.name3 and a #item.name4#",
         {"\"#item.name3 and a #\": the index 3 is not closed by a # right after it" + shown + "#item.name3#"}},
        {"Sympathy #faction.sympathy0#1 now",
         {"\"#faction.sympathy0#1\" has no closing #, so the text shows it as written; close each index with #, "
          "as in #faction.sympathy3#0#"}},
        {"Gold: #varfloatgold",
         {"\"#varfloatgold\" has no closing #, so the text shows it as written; close its "
          "key with #"}},
        {"Gold: #varfloat#", {"\"#varfloat#\" has no key, so the text shows it as written"}},
        {"#date.lokal HH:mm#",
         {"\"#date.lokal\": #date. takes no part \"lokal\", so the text shows the code as "
          "written; did you mean #date.local?"}},
    };
    for (const auto& [text, expected] : cases) {
        // A text may hold several slips, as the one with three wrong indices does, and they are
        // expected in the order of the text. Only the wording is compared here.
        List<std::string> found;
        for (const TextCodeSlip& slip : TextCodeSlipsIn(text)) {
            found.Add(slip.says);
        }
        EXPECT_EQ(found, expected) << text;
    }
}

TEST(TextCodeSlipsTest, ADatesPatternWithAFieldThatIsMostLikelyASlipIsToldWithThePatternMeant) {
    // The opening that every message about a pattern shares. The %p is replaced by the pattern of
    // the case, so that the table need not repeat it.
    const std::string reads = "the date's pattern \"%p\" reads each letter as its field, in its case: ";
    // Whether a field is a slip depends on what stands around it. In "dd/mm/yyyy HH:mm" the first
    // "mm" stands between day and year and is taken for the month, while the second one follows
    // the hour and is left alone. In "HH:MM" it is the other way round. One message gathers all
    // the slips of a pattern, as with "YYYY-MM-DD", and offers one corrected pattern at its end.
    const std::pair<std::string, std::string> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", ""},
        {"dd.MM.yyyy, h:mm tt", ""},
        {"HH:mm dd/MM", ""},
        {"dddd, d MMMM yyyy", ""},
        // A pattern of one letter names a layout, and what quotes or a backslash hold stands as written.
        {"D", ""},
        {"'Day' d \\Y", ""},
        {"yyyy-mm-dd", reads + "\"mm\" is the minute, where the month is \"MM\"; write \"yyyy-MM-dd\" if that "
                               "is what is meant"},
        {"dd/mm/yyyy HH:mm", reads + "\"mm\" is the minute, where the month is \"MM\"; write "
                                     "\"dd/MM/yyyy HH:mm\" if that is what is meant"},
        {"HH:MM", reads + "\"MM\" is the month, where the minute is \"mm\"; write \"HH:mm\" if that is what is "
                          "meant"},
        {"YYYY-MM-DD", reads + "\"YYYY\" is no field and shows as written, where the year is \"yyyy\"; \"DD\" is "
                               "no field and shows as written, where the day is \"dd\"; write \"yyyy-MM-dd\" if "
                               "that is what is meant"},
        {"HH:mm:SS", reads + "\"SS\" is no field and shows as written, where the second is \"ss\"; write "
                             "\"HH:mm:ss\" if that is what is meant"},
    };
    for (const auto& [pattern, says] : cases) {
        // A pattern without a slip gives no value, which the empty text stands for here. Filling
        // in %p leaves an empty expectation empty, so both sorts of case go through the same
        // comparison.
        EXPECT_EQ(DatePatternSlipOf(pattern).value_or(""), Text::Replace(says, "%p", pattern)) << pattern;
    }
    // Shows that the pattern is judged as well when it stands inside a date code of a longer text,
    // and that it is told as one slip there, not once for each field.
    EXPECT_EQ(TextCodeSlipsIn("Today: #date.local yyyy-mm-dd#").Count(), 1);
}

TEST(IndicesPastEntriesTest, ACodeWhoseIndexNamesNoEntryOfItsRegistryIsToldWithTheRangeAndTheNearestName) {
    // A project of three items, two factions, one research tree of two items, one attack attribute of three
    // sub-attributes and no log texts; it has no quests' registry at all.
    using T = QarnDataType;
    // The log texts have a registry without entries, which is not the same as having none: an
    // index into them is told, while the quests are missing from the map and an index into them is
    // passed over.
    const std::map<T, List<std::string>> names{{T::Item, {"Herb", "Potion", "Elixir"}},
                                               {T::Faction, {"Guild", "Crown"}},
                                               {T::ResearchTree, {"Smithing"}},
                                               {T::AttackAttributes, {"Elements"}},
                                               {T::LogText, {}}};
    // The lists within an entry, for the codes that take a second index. The lookup below hands
    // them out for entry 0 alone, which is the only entry that the two kinds listed here have.
    const std::map<T, List<std::string>> subNames{{T::ResearchTree, {"Nails", "Blades"}},
                                                  {T::AttackAttributes, {"Fire", "Ice", "Wind"}}};
    // Finds the list that an index counts in. An entry below 0 asks for the registry itself, and
    // entry 0 asks for the list inside the first entry. Any later entry has no list, nor does a
    // kind that the chosen map lacks, and both give null.
    const auto of = [&](T kind, int entry) -> const List<std::string>* {
        const auto& table = entry < 0 ? names : subNames;
        const auto found = table.find(kind);
        return found == table.end() || (entry > 0) ? nullptr : &found->second;
    };
    // Keeps apart the two ways of having nothing: no list at all gives no value, so the index
    // isn't judged, while an empty list gives 0, against which every index is past the end.
    const auto count = [&](T kind, int entry) -> std::optional<int> {
        const List<std::string>* list = of(kind, entry);
        return list ? std::optional<int>(list->Count()) : std::nullopt;
    };
    // Uses the list without asking whether there is one, so it may be called only for a kind and
    // entry for which the count above gave a number.
    const auto name = [&](T kind, int entry, int index) { return of(kind, entry)->GetOr(index); };
    const auto counted = [](int n, T kind) { return ToString(n) + " " + DataTypeName(kind); };
    // Bundles the three lookups in the order of the count, the name and the wording of the count.
    // The last one puts the number before the kind's name, which is why the messages read "3 Item"
    // here, while a real project's check says "2 items".
    const CodeEntries entries{count, name, counted};
    const std::string shows = ", so the text shows what stands for no entry";
    // The entry named in brackets is the valid one nearest to the wrong index: 12 among three
    // items gives 2, "Elixir", and -1 gives 0, "Herb". A second index is judged in one of two
    // lists. For a faction's benefit it names another faction, so 2 is past the 2 factions; for a
    // research item it counts within entry 0, whose list has 2. With the first index wrong, as in
    // #atkattr.subname3#0#, only that one is told.
    const std::pair<std::string, List<std::string>> cases[] = {
        // Indices within their registries, and codes whose index names no registry's entry.
        {"#item.name0#, #item.desc2#, #item.inventory1#, #faction.sympathy1#0#, #researchitem.name0#1#", {}},
        {"#actor.name9# and #actor.class7#: the running event's actors", {}},
        {"#*killed.enemy40# and #quest.text12#, with no quests' registry", {}},
        // Slips of their own are told as such, not here.
        {"#item.name 12#, #item.name12, #item.nmae12#, #area.current, #item.name#varifloat pick##", {}},
        {"Take the #item.name12#.",
         {"\"#item.name12#\": the index 12 names no entry, where there are 3 Item, 0 to 2 (2 is \"Elixir\")" + shows}},
        {"#item.shorttype-1# and #item.inventory3#",
         {"\"#item.shorttype-1#\": the index -1 names no entry, where there are 3 Item, 0 to 2 (0 is \"Herb\")" + shows,
          "\"#item.inventory3#\": the index 3 names no entry, where there are 3 Item, 0 to 2 (2 is \"Elixir\")" +
              shows}},
        {"#logtext0#", {"\"#logtext0#\": the index 0 names no entry, where there are none" + shows}},
        {"#faction.benefit0#2#",
         {"\"#faction.benefit0#2#\": the second index 2 names no entry, where there are 2 Faction, 0 to 1 (1 is "
          "\"Crown\")" +
          shows}},
        {"#researchitem.desc0#5#",
         {"\"#researchitem.desc0#5#\": the second index 5 names no entry, where entry 0 (\"Smithing\") has 2, "
          "0 to 1 (1 is \"Blades\")" +
          shows}},
        {"#atkattr.subname3#0# #atkattr.name1#",
         {"\"#atkattr.subname3#0#\": the index 3 names no entry, where there are 1 AttackAttributes, 0 to 0 (0 is "
          "\"Elements\")" +
              shows,
          "\"#atkattr.name1#\": the index 1 names no entry, where there are 1 AttackAttributes, 0 to 0 (0 is "
          "\"Elements\")" +
              shows}},
    };
    for (const auto& [text, expected] : cases) {
        // What the finder says is compared in the order of the text. Codes with a slip of another
        // sort have to give nothing here, or the same code would be told twice.
        List<std::string> found;
        for (const TextCodeSlip& slip : IndicesPastEntriesIn(text, entries)) {
            found.Add(slip.says);
        }
        EXPECT_EQ(found, expected) << text;
    }
}

// Which of a project's own codes a text holds is found by looking the codes up: it is the first after the place asked
// for that a search of the text for each finds.
TEST(TextsInTest, TheFirstTextAfterAPlaceThatATextHoldsIsTheOneASearchForEachFinds) {
    // The seed is fixed, so each run draws the same texts and a failure can be repeated. The round
    // and the text in the failure message then lead back to the case.
    std::mt19937 random(9);
    // Gives a number from 0 up to one less than the count, which has to be above 0. The remainder
    // is taken of an unsigned number, so the result can't be negative.
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Texts in each other ("#a" in "#ab"), given twice, empty, and many of one length, so that a length is both
    // searched for text by text and looked up piece by piece.
    const List<std::string> pieces{"#", "a", "b", "#a", "ab", "#ab", "#ba", "#abc", "x", ""};
    // Each round draws a new list and a new text, and compares the lookup with the plainest way of
    // finding the same answer: trying every text of the list in turn.
    for (int round = 0; round < 400; ++round) {
        List<std::string> texts;
        // The count is drawn once, as the loop begins, and lies between 0 and 13, so empty lists
        // are tried as well. A text is glued from one to three pieces, of which some are empty, so
        // the list may hold an empty text and the same text more than once.
        for (int count = pick(14); texts.Count() < count;) {
            std::string text;
            for (int piece = 1 + pick(3); piece > 0; --piece) {
                text += pieces[pick(pieces.Count())];
            }
            texts.Add(text);
        }
        // Zero to seven pieces from the same small stock, so that the text often holds several of
        // the list's texts, and sometimes is empty itself.
        std::string text;
        for (int piece = pick(8); piece > 0; --piece) {
            text += pieces[pick(pieces.Count())];
        }
        // Built once for the list and then asked for every place, so the answers have to be right
        // whatever was asked before.
        const TextsIn in(texts);
        // Starts at -1, which asks for the first of all, and goes on to the count itself, which
        // lies past the last place. From the last place on there is nothing left to find, and -1
        // is expected.
        for (int after = -1; after <= texts.Count(); ++after) {
            int expected = -1;
            // Stops at the first match. An empty text is passed over, although every text holds
            // it, since a code without letters is none. Of equal texts the earlier place wins,
            // until the question begins behind it.
            for (int place = std::max(after + 1, 0); place < texts.Count() && expected < 0; ++place) {
                if (!texts[place].empty() && Text::Contains(text, texts[place])) {
                    expected = place;
                }
            }
            EXPECT_EQ(in.FirstAfter(text, after), expected) << round << " \"" << text << "\" after " << after;
        }
    }
}

// The project's own codes, each of whose values writes a code that the text shows as written: each such slip is
// told unless one of the codes stands in it, which is looked up rather than searched for code by code.
TEST_F(QuietMistakesCheckTest, SlipsInTheValuesOfManyOwnCodesAreToldInTimeInProportionToThem) {
    List<std::string> found;
    // The findings are timed alone: the walk that gathers the slips and the codes is linear.
    std::optional<QuietMistakesCheck> check;
    // Takes a first size of 300 and a factor of 8, a function that prepares a size and one whose
    // time is measured. The findings left at the end number 2400, which is 300 times 8, so the
    // larger size is the last one to run.
    const double growth = Growth(
        300, 8,
        [&](int size) {
            // Each code has a value that ends in #item.namex, which no project code explains, so
            // each entry gives one slip. The codes are closed by a second "#", so #code1# doesn't
            // occur inside #code12#, and none of them stands in a slip.
            std::string codes;
            for (int i = 0; i < size; ++i) {
                const std::string at = ToString(i);
                codes += "\t\t\t<" + at + ">\n\t\t\t\t<_string>\n\t\t\t\t\t<textCode><![CDATA[#code" + at +
                         "#]]></textCode>\n\t\t\t\t</_string>\n\t\t\t\t<_stringarrays>\n\t\t\t\t\t<value>\n"
                         "\t\t\t\t\t\t<0><![CDATA[Word " +
                         at + " #item.namex]]></0>\n\t\t\t\t\t</value>\n\t\t\t\t</_stringarrays>\n\t\t\t</" + at +
                         ">\n";
            }
            Game game;
            game.kinds = {{"textCodes", "<textCodes>\n\t<_subarrays>\n\t\t<textCode>\n" + codes +
                                            "\t\t</textCode>\n\t</_subarrays>\n</textCodes>\n"}};
            // Called for what it does and not for what it returns: it writes the files and opens
            // the game, on which the check made next is to work.
            Check(game);
            // A new check for each size, so that nothing gathered for the smaller project is
            // counted in the larger one. It is kept outside the function because the timed
            // function needs it afterwards.
            check.emplace();
            check->Project();
        },
        [&] { found = check->Findings(); });
    // Work in proportion to the input would take about 8 times as long, and comparing each slip
    // with each code about 64 times. A bound of 24 lies well between them, so an uneven machine
    // doesn't fail the test but quadratic work does.
    EXPECT_LT(growth, 24) << "8 times the codes";
    // The count is asserted before the last finding is read, since reading place 2399 of a shorter
    // list would be no use. It is one finding for each of the 2400 codes.
    ASSERT_EQ(found.Count(), 2400);
    EXPECT_NE(found[2399].find("textCode[2399].value[0]: \"#item.namex\": #item. takes no part \"namex\""),
              std::string::npos)
        << found[2399];
}

TEST_F(QuietMistakesCheckTest, AMisspeltTextCodeIsToldWhereTheTextIsKeptUnlessTheProjectDefinesIt) {
    Game game;
    game.event = Event(
        "\t\t\t<0 >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[ShowDialogueStep]]></_type>\n\t\t\t\t</_string>\n"
        "\t\t\t\t<dialogue >\n\t\t\t\t\t<_stringarrays>\n\t\t\t\t\t\t<message>\n"
        "\t\t\t\t\t\t\t<0><![CDATA[Room #5 holds #varfloatgold# coins and #item.best#. #Wait]]></0>\n"
        "\t\t\t\t\t\t\t<1><![CDATA[Zimmer #5: #varflot.gold# Münzen, #item.name 0#. #Wait]]></1>\n"
        "\t\t\t\t\t\t</message>\n\t\t\t\t\t</_stringarrays>\n\t\t\t\t</dialogue>\n\t\t\t</0>\n");
    // Writes one entry of the project's own text codes. Only the code itself is given and no
    // value, since what matters here is that the project knows the code.
    const auto code = [](int index, const std::string& text) {
        const std::string at = ToString(index);
        return "\t\t\t<" + at + ">\n\t\t\t\t<_string>\n\t\t\t\t\t<textCode><![CDATA[" + text +
               "]]></textCode>\n\t\t\t\t</_string>\n\t\t\t</" + at + ">\n";
    };
    // The message is in English and German, the game's two languages.
    const std::string languages =
        "<languagesSettings><_subarrays><data><0><_string><name><![CDATA[English]]></name></_string></0><1><_string>"
        "<name><![CDATA[Deutsch]]></name></_string></1></data></_subarrays></languagesSettings>";
    // The languages are needed as well: without them the game has one language, and the second
    // text of the message would be told as one past the languages. #Wait and #item.best# are
    // defined here, though the one looks like a misspelt family and the other like an item code
    // with an unknown part.
    game.kinds = {{"languagesSettings", languages},
                  {"textCodes", "<textCodes>\n\t<_subarrays>\n\t\t<textCode>\n" + code(0, "#Wait") +
                                    code(1, "#item.best#") + "\t\t</textCode>\n\t</_subarrays>\n</textCodes>\n"}};
    const std::string at =
        "[warning] events/talk.xml:10:7: the event \"talk\" (events/talk.xml), step[0].dialogue.message[1]: ";
    // Both findings belong to the same text and stand in the order of its codes. The uses of #Wait
    // and #item.best# in either message must add nothing to the list.
    EXPECT_EQ(Check(game), (List<std::string>{at + "\"#varflot\" is no text code, so the text shows it as written; "
                                                   "did you mean #varfloat?",
                                              at + "\"#item.name 0#\": its index \" 0\" is no plain whole number, so "
                                                   "the text shows the code as written; write #item.name0#"}))
        << "the project's own codes #Wait and #item.best# are none";
}

TEST_F(QuietMistakesCheckTest, ACodeOfAnIndexPastTheProjectsEntriesIsToldWhereTheTextIsKept) {
    Game game;
    // One text with three codes: an index that names an item, an index one past the items and an
    // actor's index, which no registry answers for. Only the second may be told.
    game.event = Event(
        "\t\t\t<0 >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[ShowDialogueStep]]></_type>\n\t\t\t\t</_string>\n"
        "\t\t\t\t<dialogue >\n\t\t\t\t\t<_stringarrays>\n\t\t\t\t\t\t<message>\n"
        "\t\t\t\t\t\t\t<0><![CDATA[Bring me #item.name1# and #item.name2#, says #actor.name4#.]]></0>\n"
        "\t\t\t\t\t\t</message>\n\t\t\t\t\t</_stringarrays>\n\t\t\t\t</dialogue>\n\t\t\t</0>\n");
    // Writes an item with a name in one language, so that the finding has a name to offer for the
    // nearest entry. One text is also what a game of one language expects.
    const auto item = [](int index, const std::string& name) {
        const std::string at = ToString(index);
        return "\t\t\t<" + at +
               ">\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<languageInfo>\n\t\t\t\t\t\t<0>\n"
               "\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<name><![CDATA[" +
               name +
               "]]></name>\n\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t</0>\n\t\t\t\t\t</languageInfo>\n"
               "\t\t\t\t</_subarrays>\n\t\t\t</" +
               at + ">\n";
    };
    // Two items make 0 and 1 the valid indices. The finding for 2 therefore names entry 1, the
    // last one, as the nearest.
    game.kinds = {{"items", "<items>\n\t<_subarrays>\n\t\t<data>\n" + item(0, "Herb") + item(1, "Lucky charm") +
                                "\t\t</data>\n\t</_subarrays>\n</items>\n"}};
    EXPECT_EQ(Check(game), List<std::string>{"[warning] events/talk.xml:10:7: the event \"talk\" (events/talk.xml), "
                                             "step[0].dialogue.message[0]: \"#item.name2#\": the index 2 names no "
                                             "entry, where there are 2 items, 0 to 1 (1 is \"Lucky charm\"), so the "
                                             "text shows what stands for no entry"})
        << "#item.name1# names the charm, and an actor's index is the running event's";
}

TEST_F(QuietMistakesCheckTest, AColourOfAnotherCountOfNumbersOrAnOpacityPastOneIsToldAtItsKey) {
    const std::string at = "[warning] data/colorSettings.xml:6:6: data[0].color: ";
    const std::string takes = ", where a colour takes 4 (red, green, blue and opacity, each from 0 to 1)";
    // The border lies between 16 and 17: parts of up to 16 are taken for a bright glow, and "17 8
    // 4 1" for bytes. The advice divides by 255 and rounds to three places, so 17 becomes 0.067, 8
    // becomes 0.031 and 4 becomes 0.016. An opacity of 1 stays 1, since it is already full, while
    // 128 becomes 0.502. A wrong count of numbers is told by its own message, which differs for
    // too few and too many.
    const std::pair<std::string, std::string> cases[] = {
        {"0.96 0.93 0.85 1", ""},
        // A light's or a glow's colour may be brighter than white, in whole numbers too.
        {"2 2 2 1", ""},
        {"3 3 3 1", ""},
        {"16 8 4 1", ""},
        {"17 8 4 1",
         at + "the colour is written from 0 to 255, where its parts are written from 0 to 1, so it reads as parts "
              "far above 1, brighter than white; write 0.067 0.031 0.016 1 if that is what is meant"},
        {"0.96 0.93 0.85",
         at + "the value is written with 3 numbers" + takes + ": with fewer, every number of it reads as 0"},
        {"0.96 0.93 0.85 1 0.5",
         at + "the value is written with 5 numbers" + takes + ": the numbers past them are not read"},
        {"245 237 217 255",
         at + "the colour is written from 0 to 255, where its parts are written from 0 to 1, so it reads as parts "
              "far above 1, brighter than white; write 0.961 0.929 0.851 1 if that is what is meant"},
        {"245 237 217 1",
         at + "the colour is written from 0 to 255, where its parts are written from 0 to 1, so it reads as parts "
              "far above 1, brighter than white; write 0.961 0.929 0.851 1 if that is what is meant"},
        {"245 237 217 128",
         at + "the colour is written from 0 to 255, where its parts are written from 0 to 1, so it reads as parts "
              "far above 1, brighter than white; write 0.961 0.929 0.851 0.502 if that is what is meant"},
        {"1 1 1 2", at + "the colour's opacity is 2, past 1: a colour's parts are written from 0 to 1, and one "
                         "written from 0 to 255 reads as parts far above 1"},
    };
    for (const auto& [numbers, says] : cases) {
        Game game;
        // The numbers are written with spaces between them inside the tag, as an array of floats
        // is kept. Each case makes its own game with this one entry.
        game.kinds = {{"colorSettings",
                       "<colorSettings>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_floatarrays>\n"
                       "\t\t\t\t\t<color " +
                           numbers +
                           " />\n\t\t\t\t</_floatarrays>\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n"
                           "</colorSettings>\n"}};
        EXPECT_EQ(Check(game), says.empty() ? List<std::string>{} : List<std::string>{says}) << numbers;
    }
}

TEST_F(QuietMistakesCheckTest, AnEnumerationsNumberThatNamesNoneOfItsValuesIsToldBelowItsFirstToo) {
    // The %n is the number as the file writes it, sign included. The place, column 62 of the
    // single line, is that of the attribute, which stands behind seven opening tags and "<0 ".
    const std::string says =
        "[warning] data/items.xml:1:62: data[0].requirement.req[0].requirementType: \"%n\" is no "
        "StatusRequirementType; write one of its numbers (0 Status, 1 Requirements, 2 Template)";
    // Only 0, 1 and 2 name a value. The case of 7 is above them, and -1 and -40 are below, where a
    // check that looks at the upper end alone would say nothing.
    const std::pair<std::string, std::string> cases[] = {{"1", ""}, {"7", says}, {"-1", says}, {"-40", says}};
    for (const auto& [number, told] : cases) {
        Game game;
        game.kinds = {{"items", "<items><_subarrays><data><0><requirement><_subarrays><req><0 requirementType=\"" +
                                    number +
                                    "\" ></0></req></_subarrays></requirement></0></data></_subarrays></items>"}};
        const std::string expected = Text::Replace(told, "%n", number);
        EXPECT_EQ(Check(game), expected.empty() ? List<std::string>{} : List<std::string>{expected}) << number;
    }
}

// The keys are named far past 63, so a key's number is told wherever it names no key, past the last name too; a
// number is read as written all the same, as a key that nothing presses.
TEST_F(QuietMistakesCheckTest, AKeysNumberThatNamesNoKeyIsToldBetweenTheNamesAndPastThem) {
    // Begins with a bracket, so that it can follow a sentence as it is. Where it goes inside
    // another bracket, as for the refused values below, its first character is cut off.
    const std::string choices =
        "(0 None, 8 Backspace and 150 more up to 343 PadRight, as the data reference lists them)";
    const std::string says =
        "[warning] data/inputKeys.xml:1:42: data[0].positiveKey: \"%n\" is no KeyCode; write one of its numbers " +
        choices;
    // What is expected when the value isn't a number at all. This is an error of reading and not a
    // warning of the check. The %n stands here twice, once in the attribute as written and once in
    // the complaint, and both have to be filled in.
    const std::string refused =
        "[error] The data file 'inputKeys' is damaged; the object at the damage keeps what "
        "comes before it, and what follows is not read as written. (data/inputKeys.xml:1:42: "
        "positiveKey=\"%n\": \"%n\" ";
    // 109 and 343 name keys, and 343 is the last one that does. 65 and 5 lie in gaps between named
    // keys, 1099 lies past the last and -1 before the first. "M" is a key's name where its number
    // is wanted, so the message gives the number, 109; "Retrun" is near a name, so both the name
    // and its number, 13, are offered.
    const std::pair<std::string, std::string> cases[] = {
        {"109", ""},
        {"343", ""},
        {"65", says},
        {"5", says},
        {"1099", says},
        {"-1", says},
        {"M", refused + "is written as its number, 109 (KeyCode: " + choices.substr(1) + ")"},
        {"Retrun", refused + "is no KeyCode; did you mean Return, written as its number, 13? (KeyCode: " +
                       choices.substr(1) + ")"},
    };
    for (const auto& [number, told] : cases) {
        Game game;
        // The type of 2 makes the entry read a key by its number. The attribute follows it on the
        // same line, at column 42.
        game.kinds = {{"inputKeys", "<inputKeys><_subarrays><data><0 type=\"2\" positiveKey=\"" + number +
                                        "\" ></0></data></_subarrays></inputKeys>"}};
        const std::string expected = Text::Replace(told, "%n", number);
        EXPECT_EQ(Check(game), expected.empty() ? List<std::string>{} : List<std::string>{expected}) << number;
    }
}

// A number that play takes otherwise than written, or by which what it is for goes wrong, is told at its key.
TEST_F(QuietMistakesCheckTest, ANumberThatPlayTakesOtherwiseThanWrittenIsToldAtItsKey) {
    const auto price = [](const std::string& head, const std::string& buy, const std::string& sell) {
        return "<items>\n<_subarrays>\n<data>\n<0>\n<price " + head +
               ">\n<_bool sellable=\"True\" />\n<buyPriceValue>\n<_float value=\"" + buy +
               "\" />\n</buyPriceValue>\n<sellPriceValue>\n<_float value=\"" + sell +
               "\" />\n</sellPriceValue>\n</price>\n</0>\n</data>\n</_subarrays>\n</items>\n";
    };
    const auto levels = [](const std::string& head) {
        return "<combatants>\n<_subarrays>\n<data>\n<0 " + head + ">\n</0>\n</data>\n</_subarrays>\n</combatants>\n";
    };
    const std::string buyBelow =
        "[warning] data/items.xml:8:9: data[0].price.buyPriceValue.value: the buying price is "
        "-20, and a price is never below 0, so a shop gives it for nothing";
    // The %k takes the name of the attribute, once in the path and once in the sentence, so one
    // text serves the start level and the class level.
    const std::string levelBelow =
        "[warning] data/combatants.xml:4:4: data[0].%k: %k is 0, where levels count from 1, "
        "so the combatant starts below its first level, with what its developments give "
        "there";
    // A price of 0 is allowed and only one below it is told. For levels the border lies one
    // higher, since they count from 1: 0 is told, while 1 and 3 are quiet. Each case names its
    // kind too, so that items and combatants can share one loop.
    const std::tuple<std::string, std::string, List<std::string>> cases[] = {
        {"items", price("", "20", "50"), {}},
        {"items", price("", "0", "100"), {}},
        {"items", price("", "-20", "50"), {buyBelow}},
        // Play takes a selling price past the buying price as written, and a shop's factors may keep it from paying.
        {"items", price("", "20", "150"), {}},
        {"combatants", levels("startLevel=\"1\" startClassLevel=\"3\" "), {}},
        {"combatants", levels("startLevel=\"0\" "), {Text::Replace(levelBelow, "%k", "startLevel")}},
        {"combatants", levels("startClassLevel=\"0\" "), {Text::Replace(levelBelow, "%k", "startClassLevel")}},
    };
    for (const auto& [kind, text, says] : cases) {
        Game game;
        game.kinds = {{kind, text}};
        EXPECT_EQ(Check(game), says) << text;
    }
}

// An input key that reads no key, or an axis that the game does not have, never has input.
TEST_F(QuietMistakesCheckTest, AnInputKeyThatReadsNothingIsTold) {
    // The name's tag is written even when the name is empty, so a finding about it has the tag to
    // point at, at column 52. The attributes given have to end in a space for that column to hold.
    const auto keys = [](const std::string& head, const std::string& name) {
        return "<inputKeys><_subarrays><data><0 " + head + "><_string><keyName><![CDATA[" + name +
               "]]></keyName></_string></0></data></_subarrays></inputKeys>";
    };
    // Ends before the column, which differs from case to case: 30 is the entry's own tag, used
    // where the key in question isn't written, and 52 is the name's tag.
    const std::string at = "[warning] data/inputKeys.xml:1:";
    // The type decides which setting is looked at. Type 2 needs a positive or a negative key, and
    // either is enough; type 1 needs a name that the game has as a button or an axis; type 3 needs
    // other input keys to combine. A wrong name under type 5 is quiet, since that type doesn't
    // read it.
    const std::pair<std::string, List<std::string>> cases[] = {
        {keys("type=\"2\" positiveKey=\"109\" ", ""), {}},
        {keys("type=\"2\" negativeKey=\"109\" ", ""), {}},
        {keys("type=\"2\" ", ""),
         {at + "30: data[0].positiveKey: the input key is bound to no key (its positiveKey and negativeKey are "
               "None), so no key or button of the player's gives it input; a key is written by its number, as 109 "
               "for M"}},
        {keys("type=\"1\" ", ""),
         {at + "52: data[0].keyName: the input key names no button or axis (keyName), so no key or button of the "
               "player's gives it input"}},
        {keys("type=\"3\" ", ""),
         {at + "30: data[0].input: the input key combines no other input keys (input), so no key or button of the "
               "player's gives it input"}},
        // The first key of every project's list is of no type, and reads nothing as meant.
        {keys("type=\"0\" ", ""), {}},
        {keys("type=\"1\" ", "Horizontal"), {}},
        {keys("type=\"1\" ", "Horizonal"),
         {at + "52: data[0].keyName: \"Horizonal\" is no input axis or button of the game, so no key or button of "
               "the player's gives the input key input; did you mean \"Horizontal\"?"}},
        // A key of another kind reads no name.
        {keys("type=\"5\" ", "Horizonal"), {}},
    };
    for (const auto& [text, says] : cases) {
        Game game;
        game.kinds = {{"inputKeys", text}};
        EXPECT_EQ(Check(game), says) << text;
    }
}

// What a combatant starts with and what a quest asks and gives are told where a number makes them other than meant.
TEST_F(QuietMistakesCheckTest, AQuestsOrACombatantsNumberThatPlayTakesOtherwiseThanMeantIsToldAtItsKey) {
    const auto combatant = [](const std::string& money, const std::string& quantity) {
        return "<combatants>\n<_subarrays>\n<data>\n<0>\n<_intarrays>\n<money " + money +
               " />\n</_intarrays>\n<_subarrays>\n<itemDrop>\n<0>\n<quantityValue>\n<_float value=\"" + quantity +
               "\" />\n</quantityValue>\n</0>\n</itemDrop>\n</_subarrays>\n</0>\n</data>\n</_subarrays>\n"
               "</combatants>\n";
    };
    // Task 0 finishes by one item and gives one; task 1 waits on the finish of the tasks listed.
    const auto tasks = [](const std::string& quantity, const std::string& reward, const std::string& waits,
                          const std::string& needed) {
        return "<questTasks>\n<_subarrays>\n<data>\n<0>\n<finishRequirements>\n<_subarrays>\n<item>\n<0 "
               "quantity=\"" +
               quantity +
               "\" >\n</0>\n</item>\n</_subarrays>\n</finishRequirements>\n<reward>\n<_subarrays>\n<item>\n<0>\n"
               "<quantityValue>\n<_float value=\"" +
               reward +
               "\" />\n</quantityValue>\n</0>\n</item>\n</_subarrays>\n</reward>\n</0>\n<1>\n"
               "<finishRequirements " +
               needed + ">\n<_intarrays>\n<finishedTask " + waits +
               " />\n</_intarrays>\n</finishRequirements>\n<_subarrays>\n<languageInfo>\n<0>\n<_string>\n<name><!"
               "[CDATA[Bring "
               "them]]></name>\n</_string>\n</0>\n</languageInfo>\n</_subarrays>\n</1>\n</data>\n</_subarrays>\n</"
               "questTasks>\n";
    };
    const std::string money =
        "[warning] data/combatants.xml:6:1: data[0].money: the money of currency 1 is -50, and a "
        "combatant starts with no money below 0, so it starts with none of it and drops none";
    const std::string drop =
        "[warning] data/combatants.xml:12:9: data[0].itemDrop[0].quantityValue.value: the "
        "quantity is -2, below 0, so the combatant starts with none of it, or, of money, takes 2 "
        "away";
    // The quantity is filled in for %q. Zero and a number below it share the message, because a
    // count that starts at 0 has reached either of them before anything is collected.
    const std::string none =
        "[warning] data/questTasks.xml:8:4: data[0].finishRequirements.item[0].quantity: the "
        "quantity needed is %q, which is met before any item is counted, so the requirement holds "
        "at once";
    const std::string reward =
        "[warning] data/questTasks.xml:18:9: data[0].reward.item[0].quantityValue.value: the "
        "quantity is -1, below 0, so the reward gives none of it, or, of money, takes 1 away";
    // Ends in the middle of a sentence, since the outcome depends on how many of the tasks are
    // needed. Each case adds its own ending.
    const std::string itself =
        "[warning] data/questTasks.xml:28:1: data[1].finishRequirements.finishedTask: the task "
        "waits on its own finish, task 1, which its requirements never see, since they count "
        "only while it is not finished, so ";
    // In "15 -50" the second number is at index 1, which is why the finding speaks of currency 1.
    // A task whose list is "0 1" names itself at task 1. With every listed task needed it can
    // never be finished; with finishedTasksNeeded of 1 the finish of task 0 is enough, so only the
    // entry is said to be of no use.
    const std::tuple<std::string, std::string, List<std::string>> cases[] = {
        {"combatants", combatant("15 0", "2"), {}},
        {"combatants", combatant("15 -50", "2"), {money}},
        {"combatants", combatant("15 0", "-2"), {drop}},
        {"questTasks", tasks("1", "1", "0", ""), {}},
        {"questTasks", tasks("0", "1", "0", ""), {Text::Replace(none, "%q", "0")}},
        {"questTasks", tasks("-3", "1", "0", ""), {Text::Replace(none, "%q", "-3")}},
        {"questTasks", tasks("1", "-1", "0", ""), {reward}},
        {"questTasks", tasks("1", "1", "0 1", ""), {itself + "they never hold"}},
        {"questTasks", tasks("1", "1", "0 1", "finishedTasksNeeded=\"1\" "), {itself + "that entry is never met"}},
    };
    for (const auto& [kind, text, says] : cases) {
        Game game;
        game.kinds = {{kind, text}};
        EXPECT_EQ(Check(game), says) << text;
    }
}

// A scene's camera, light, fog or capsule is told where a number makes them other than meant.
TEST_F(QuietMistakesCheckTest, AComponentsNumberThatPlayTakesOtherwiseThanMeantIsToldAtItsPlace) {
    // Each component is paired with the part of the finding that follows the object's name. A
    // value is judged together with the settings that decide whether it is used: an orthographic
    // camera may have a field of view of 0, and a light that is no point or spot may have a range
    // of 0. The hints about radians are worked out, so 0.8 becomes 46 degrees and 0.5 becomes 29,
    // while whole numbers such as 2 and 3 are left alone. A fog from 0 to 0 is quiet as well.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": "Camera", "fieldOfView": 60, "nearClip": 0.1, "farClip": 50})", ""},
        {R"({"class": "Camera", "orthographic": true, "fieldOfView": 0})", ""},
        {R"({"class": "Camera", "fieldOfView": 0})",
         "Camera.fieldOfView: the field of view is 0 degrees, and a camera sees an angle above 0 and below 180: it "
         "shows nothing; 60 is usual"},
        {R"({"class": "Camera", "fieldOfView": 500})",
         "Camera.fieldOfView: the field of view is 500 degrees, and a camera sees an angle above 0 and below 180: it "
         "shows what another angle shows; 60 is usual"},
        {R"({"class": "Camera", "fieldOfView": 0.8})",
         "Camera.fieldOfView: the field of view is 0.8 degrees, a sliver; if that is in radians, as a model file "
         "writes angles, it is written 46 here"},
        {R"({"class": "Camera", "fieldOfView": 4})", ""},
        // A narrow view or spot written in whole degrees is meant so: radians are seldom whole.
        {R"({"class": "Camera", "fieldOfView": 2})", ""},
        {R"({"class": "Light", "kind": 2, "spotAngle": 3})", ""},
        {R"({"class": "Light", "kind": 2, "spotAngle": 0.5})",
         "Light.spotAngle: the spot's opening is 0.5 degrees, a sliver; if that is in radians, as a model file writes "
         "angles, it is written 29 here"},
        {R"({"class": "Camera", "nearClip": 0})",
         "Camera.nearClip: the near clip is 0, and a camera with perspective draws from a distance above 0: it "
         "cannot tell near from far, and things cover one another in the order they are drawn; 0.3 is usual"},
        {R"({"class": "Camera", "nearClip": 5, "farClip": 5})",
         "Camera.farClip: the far clip is 5, not past the near clip of 5, so the camera draws nothing"},
        {R"({"class": "Light", "intensity": 0})", ""},
        {R"({"class": "Light", "intensity": -1})",
         "Light.intensity: the intensity is -1, below 0, so the light takes light away where it reaches, darker than "
         "no light; a light that gives none is written 0"},
        {R"({"class": "Light", "kind": 1, "range": 0})",
         "Light.range: the range is 0, so the point light reaches nothing"},
        {R"({"class": "Light", "kind": 2, "range": 5, "spotAngle": 0})",
         "Light.spotAngle: the spot's opening is 0 degrees, so the spot light reaches nothing"},
        // A sun reaches everywhere, whatever its range.
        {R"({"class": "Light", "range": 0})", ""},
        {R"({"class": "Environment", "fogStart": 0, "fogEnd": 0})", ""},
        {R"({"class": "Environment", "fogStart": 30, "fogEnd": 90})", ""},
        {R"({"class": "Environment", "fogStart": 90, "fogEnd": 30})",
         "Environment.fogEnd: the fog ends at 30, no further than it begins, at 90, so there is no fog; fogStart is "
         "where it begins and fogEnd where it hides all"},
        // A box's size and a ball's radius below 0 are taken by their size alone.
        {R"({"class": "BoxCollider", "size": [-1, 2, 1]})", ""},
        {R"({"class": "SphereCollider", "radius": -1})", ""},
        {R"({"class": "CapsuleCollider", "radius": -0.5})",
         "CapsuleCollider.radius: the radius is -0.5, below 0, which is taken as its size but lengthens the capsule "
         "by twice as much, past its height"},
        {R"({"class": "CapsuleCollider", "height": -2})",
         "CapsuleCollider.height: the height is -2, below 0, so the capsule is a ball of its radius"},
    };
    for (const auto& [component, says] : cases) {
        Game game;
        game.objects = R"(, {"name": "It", "components": [)" + component + "]}";
        const List<std::string> found = Check(game);
        if (says.empty()) {
            EXPECT_EQ(found, List<std::string>{}) << component;
        } else {
            // Asserts the count before the first finding is read, so that an empty list ends the
            // test here with all the findings printed, instead of reading a place that isn't
            // there.
            ASSERT_EQ(found.Count(), 1) << component << "\n" << Text::Join(found, "\n");
            // The column differs with each component's text, so only the file and the line are
            // compared, and the rest is looked for from the object's name on.
            EXPECT_THAT(found[0], testing::StartsWith("[warning] scenes/first.scene:2:")) << component;
            EXPECT_THAT(found[0], testing::HasSubstr("\"It\", " + says)) << component;
        }
    }
}

// The main camera's tag is read as written: a camera tagged so in other letters or spacing is not the main one.
TEST_F(QuietMistakesCheckTest, ACameraTaggedAsTheMainOneInOtherLettersIsToldAtItsTag) {
    // Pairs the text of an object, less its name, with the start of the finding about its tag. The
    // value of the first object's tag is at column 96, and that of the child at column 125, where
    // the path also names both objects, "It/Eye". Letter case, a space and an underscore each make
    // a near miss, while "Overview" is simply another tag.
    const std::pair<std::string, std::string> cases[] = {
        {R"("tag": "MainCamera", "components": [{"class": "Camera"}])", ""},
        {R"("tag": "Overview", "components": [{"class": "Camera"}])", ""},
        // Only a camera is looked for by the tag.
        {R"("tag": "maincamera")", ""},
        {R"("tag": "maincamera", "components": [{"class": "Camera"}])", "2:96: \"It\", tag: the tag \"maincamera\""},
        {R"("tag": "Main Camera", "components": [{"class": "Camera"}])", "2:96: \"It\", tag: the tag \"Main Camera\""},
        {R"("tag": "main_camera", "components": [{"class": "Camera"}])", "2:96: \"It\", tag: the tag \"main_camera\""},
        {R"("children": [{"name": "Eye", "tag": "MAINCAMERA", "components": [{"class": "Camera"}]}])",
         "2:125: \"It/Eye\", tag: the tag \"MAINCAMERA\""},
    };
    for (const auto& [object, says] : cases) {
        Game game;
        game.objects = R"(, {"name": "It", )" + object + "}";
        const List<std::string> found = Check(game);
        if (says.empty()) {
            EXPECT_EQ(found, List<std::string>{}) << object;
        } else {
            // The cases hold the place and the tag, which are what changes, and the explanation
            // that follows is the same for all.
            EXPECT_EQ(found, List<std::string>{"[warning] scenes/first.scene:" + says +
                                               " is read as written, and the main camera is one tagged "
                                               "\"MainCamera\": by it the levels of detail are chosen and, where no "
                                               "AudioListener is, sounds are heard"})
                << object;
        }
    }
}

TEST_F(QuietMistakesCheckTest, AMistakeInARecordNestedAsDeepAsAFileMayHoldItIsTold) {
    // The number of requirement records inside one another. Each level adds three tags, the
    // section, the list and the entry, so 90 levels lie about 270 tags deep in the file.
    constexpr int kLevels = 90;
    // The innermost record holds the mistake, a type of 7 where 0 to 2 are known. Every record
    // around it has the type 1, which holds further requirements, and is right.
    std::string requirement = "<0 requirementType=\"7\" ></0>";
    // Begins at 1 because the innermost record is already the first level, so 89 rounds make 90 in
    // all. Each round wraps the text made so far, from the inside out.
    for (int level = 1; level < kLevels; ++level) {
        requirement = "<0 requirementType=\"1\" ><_subarrays><req>" + requirement + "</req></_subarrays></0>";
    }
    Game game;
    game.kinds = {{"items", "<items><_subarrays><data><0><requirement><_subarrays><req>" + requirement +
                                "</req></_subarrays></requirement></0></data></_subarrays></items>"}};
    std::string path = "data[0].requirement";
    // Goes through all 90 levels, one more than the loop above, because the outermost list is
    // written into the item's own text and not by that loop.
    for (int level = 0; level < kLevels; ++level) {
        path += ".req[0]";
    }
    const List<std::string> found = Check(game);
    ASSERT_EQ(found.Count(), 1) << Text::Join(found, "\n");
    // The full path has to be there, since a path cut short would lead nobody to the right record.
    // The place in front of it isn't compared.
    EXPECT_THAT(found[0], testing::HasSubstr(path + ".requirementType: \"7\" is no StatusRequirementType"));
}

TEST_F(QuietMistakesCheckTest, ASceneOrAModelsColourWrittenFromZeroTo255IsToldAtItsPlace) {
    const std::string bytes =
        "the colour is written from 0 to 255, where its parts are written from 0 to 1, so it "
        "reads as parts far above 1, brighter than white; write ";
    // Scene and model colours are judged by the same border as those of the settings, with 16
    // still taken for a glow. The advice is in hexadecimal: 255, 200 and 120 become ff, c8 and 78,
    // and an opacity of 128 is added as 80. A colour with one large part, as [0, 0, 200], is
    // enough to be told.
    const std::pair<std::string, std::string> cases[] = {
        {"[1, 0.78, 0.47]", ""},
        {"\"#ffc878\"", ""},
        // A glow or a light may be brighter than white, in parts that no byte writes or in small whole numbers.
        {"[4.5, 4.5, 4.5]", ""},
        {"[3, 3, 3]", ""},
        {"[16, 16, 16]", ""},
        {"[0, 0, 200]", bytes + "\"#0000c8\" if that is what is meant"},
        {"[255, 200, 120]", bytes + "\"#ffc878\" if that is what is meant"},
        {"[255, 200, 120, 128]", bytes + "\"#ffc87880\" if that is what is meant"},
        {"[1, 1, 1, 2]",
         "the colour's opacity is 2, past 1: a colour's parts are written from 0 to 1, and one written "
         "from 0 to 255 reads as parts far above 1"},
    };
    for (const auto& [colour, says] : cases) {
        Game game;
        // The model isn't placed in the scene, so its finding shows that model files are checked
        // on their own account. It has to be written before Check opens the game.
        WriteGameFile("models/lamp.model",
                      R"({"name": "Lamp", "components": [{"class": "Light", "color": )" + colour + "}]}");
        game.objects = R"(, {"name": "Sun", "components": [{"class": "Light", "color": )" + colour + "}]}";
        // The same colour gives two findings, that of the scene first. The scene's is told with
        // line and column, where the value stands at column 133, and the model's with the file and
        // the object's name alone.
        const List<std::string> expected =
            says.empty() ? List<std::string>{}
                         : List<std::string>{"[warning] scenes/first.scene:2:133: \"Sun\", Light.color: " + says,
                                             "[warning] models/lamp.model, \"Lamp\": color: " + says};
        EXPECT_EQ(Check(game), expected) << colour;
    }
}

TEST(MisnamedSectionsTest, ATagThatNamesNoSectionButIsReadAsOneIsToldWithTheSectionItIsReadAs) {
    const std::string says = " names no section, and is read as ";
    // Each expectation begins with the offset of the tag in the text, counted from 0. The first
    // line "<x>" and its newline take 4 characters, so a tag on the second line is at 4; in the
    // case of several tags the first takes 20 with its newline, and the next one is at 24.
    const std::pair<std::string, List<std::string>> cases[] = {
        {"<x>\n<_float a=\"1\" />\n<_subarrays>\n</_subarrays>\n<_texture2d t=\"0\" />\n</x>\n", {}},
        // What a text section holds, and a tag of a name that is read as an object, a key that no class reads.
        {"<x>\n<_string>\n<t><![CDATA[<_fonts a=\"1\" />]]></t>\n</_string>\n<_Float a=\"1\" />\n<_z n=\"1\" "
         ">\n</_z>\n</x>\n",
         {}},
        {"<x>\n<_fonts value=\"2\" />\n</x>\n",
         {"4 <_fonts>" + says + "<_float>: write <_float> if that is what is meant"}},
        {"<x>\n<_bools a=\"True\" "
         "/>\n<_strung>\n</_strung>\n<_stringarray>\n</_stringarray>\n<_ints>\n</_ints>\n</x>\n",
         {"4 <_bools>" + says + "<_bool>: write <_bool> if that is what is meant",
          "24 <_strung>" + says + "<_string>: write <_string> if that is what is meant",
          "45 <_stringarray>" + says + "<_stringarrays>: write <_stringarrays> if that is what is meant",
          "76 <_ints>" + says + "<_intarrays>: write <_intarrays> if that is what is meant"}},
        // A space after the name makes an asset's section of a tag by its second letter; without one, an object.
        {"<x>\n<_materials n=\"4\" >\n</_materials>\n<_flag a=\"1\" />\n<_gui a=\"1\" />\n<_guiskn a=\"1\" "
         "/>\n<_textures>\n</_textures>\n<_fonts >\n</_fonts>\n</x>\n",
         {"4 <_materials>" + says + "<_material>: write <_material> if that is what is meant",
          "38 <_flag>" + says + "<_font>: write <_font> if that is what is meant",
          "54 <_gui>" + says + "<_generalasset>: write <_generalasset> if that is what is meant",
          "69 <_guiskn>" + says + "<_generalasset>: write <_generalasset> if that is what is meant",
          "112 <_fonts>" + says + "<_floatarrays>: write <_floatarrays> if that is what is meant"}},
    };
    for (const auto& [text, expected] : cases) {
        List<std::string> found;
        for (const MisnamedSection& section : MisnamedSectionsIn(text)) {
            // Puts the offset before the message, so that one comparison covers where each tag
            // stands, what is said of it and the order of the findings.
            found.Add(ToString(static_cast<std::int64_t>(section.at)) + " " + section.says);
        }
        EXPECT_EQ(found, expected) << text;
    }
}

TEST_F(QuietMistakesCheckTest, ASectionsTagMisnamedIsToldAtItsPlace) {
    Game game;
    // One tag that gives two findings: the section's name is wrong, and the key in it isn't read
    // as a number of that section. The tag stands at column 5 and the key at column 13.
    game.kinds = {{"items",
                   "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_fonts stackable=\"1\" />\n"
                   "\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</items>\n"}};
    // The key's finding comes before the tag's, although it stands further right on the same line.
    // The list is compared in the order in which the check tells things, not in that of the file.
    EXPECT_EQ(Check(game), (List<std::string>{"[warning] data/items.xml:5:13: no class reads the key stackable as a "
                                              "number, in a _float section; where a class stores stackable, it is a "
                                              "whole number, in its object's tag",
                                              "[warning] data/items.xml:5:5: <_fonts> names no section, and is read as "
                                              "<_float>: write <_float> if that is what is meant"}));
}

TEST_F(QuietMistakesCheckTest, AChoiceThatLeadsPastTheStepsIsToldByItsOwnNext) {
    Game game;
    game.event = Event(
        "\t\t\t<0 >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[ShowDialogueStep]]></_type>\n\t\t\t\t</_string>\n"
        "\t\t\t\t<dialogue type=\"1\" >\n\t\t\t\t\t<_subarrays>\n\t\t\t\t\t\t<choiceOption>\n"
        "\t\t\t\t\t\t\t<0 next=\"-1\" >\n\t\t\t\t\t\t\t</0>\n\t\t\t\t\t\t\t<1 next=\"4\" >\n\t\t\t\t\t\t\t</1>\n"
        "\t\t\t\t\t\t</choiceOption>\n\t\t\t\t\t</_subarrays>\n\t\t\t\t</dialogue>\n\t\t\t</0>\n");
    EXPECT_EQ(Check(game), List<std::string>{"[warning] events/talk.xml:13:11: the event \"talk\" (events/talk.xml), "
                                             "step[0].dialogue.choiceOption[1].next: step 0 (Show Dialogue) goes on by "
                                             "its exit \"Choice 1\" to step 4, past the event's 1 step (they count "
                                             "from 0), so the event ends there"});
}

// A step that asks for an actor, a waypoint or a model by a number past those the event declares finds nothing
// there; it is told at the number, or at the step where the number is left at its default, but not where the step's
// other settings leave the selection unused.
TEST_F(QuietMistakesCheckTest, AStepThatUsesARoleTheEventDoesNotDeclareIsToldAtItsPlace) {
    const auto step = [](const std::string& kind, const std::string& attributes, const std::string& inside) {
        return "\t\t\t<0 next=\"-1\" " + attributes + ">\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[" + kind +
               "]]></_type>\n\t\t\t\t</_string>\n" + inside + "\t\t\t</0>\n";
    };
    const auto withActor = [](std::string event) {
        return Text::Replace(event, "\t\t<step>\n",
                             "\t\t<actor>\n\t\t\t<0 type=\"1\" >\n\t\t\t</0>\n\t\t</actor>\n\t\t<step>\n");
    };
    // What the check tells of a step at the place given, whose key uses a number that the event does not declare.
    const auto findsNothing = [](const std::string& place, const std::string& key, const std::string& uses,
                                 const std::string& declares) {
        // All the findings of this test have the same shape, and the arguments are the place, the
        // path of the key, what the step uses and what the event declares.
        return "[warning] events/talk.xml:" + place + ": the event \"talk\" (events/talk.xml), " + key + ": " + uses +
               ", which the event does not have (it declares " + declares + "), so the step finds nothing there";
    };
    // The first member says in words what the case is about. It appears in a failure's message,
    // where the XML alone would be hard to tell apart.
    struct Case {
        const char* what;
        std::string event;
        List<std::string> findings;
    };
    // A step of the kind whose switches are the flags given, which asks for its selection's default actor 0 in an event
    // without actors.
    const auto defaultActorUsed = [&](const char* what, const std::string& kind, const std::string& title,
                                      const std::string& flags, const std::string& selection) {
        // The place is the step's own tag, 4:4, since the actor's number isn't written in these
        // cases and there is no attribute to point at. The default of 0 still asks for an actor
        // that the event doesn't have.
        return Case{
            what,
            Event(step(kind, "", "\t\t\t\t<_bool " + flags + " />\n")),
            {findsNothing("4:4", "step[0]." + selection + ".aID", "step 0 (" + title + ") uses actor 0", "no actors")}};
    };
    // Most steps have selections that count only under certain switches, so many cases come in
    // pairs: the same selection told when the switch makes the step use it, and quiet when it
    // doesn't. A written number is told at its attribute, as aID at column 17 of a usedObject tag,
    // and an unwritten one at the step.
    const List<Case> cases{
        {"a gift to the default actor 0 of an event without actors",
         Event(step("AddToInventoryStep", "", "")),
         {findsNothing("4:4", "step[0].usedObject.aID", "step 0 (Add To Inventory) uses actor 0", "no actors")}},
        {"the same gift with the actor declared", withActor(Event(step("AddToInventoryStep", "", ""))), {}},
        {"actor 1 of one",
         withActor(Event(step("AddToInventoryStep", "", "\t\t\t\t<usedObject aID=\"1\" >\n\t\t\t\t</usedObject>\n"))),
         {findsNothing("12:17", "step[0].usedObject.aID", "step 0 (Add To Inventory) uses actor 1",
                       "1 actor, counted from 0")}},
        {"a waypoint of none",
         Event(step("ActivateObjectStep", "", "\t\t\t\t<onObject type=\"1\" wID=\"0\" >\n\t\t\t\t</onObject>\n")),
         {findsNothing("8:24", "step[0].onObject.wID", "step 0 (Activate Object) uses waypoint 0", "no waypoints")}},
        {"a name given to the group's member, which leaves the step's default actor 0 unused",
         Event(step("SetCombatantNameStep", "", "")),
         {}},
        {"the player set to a member of the group, which leaves the step's default actor 0 unused",
         Event(step("SetPlayerStep", "", "")),
         {}},
        defaultActorUsed("the player set to the default actor 0", "SetPlayerStep", "Set Player", "actor=\"True\"",
                         "usedObject"),
        defaultActorUsed("a name given to the default actor 0", "SetCombatantNameStep", "Set Combatant Name",
                         "actor=\"True\"", "usedObject"),
        {"a model spawned at a position, not at the default actor 0",
         Event(step("SpawnModelStep", "", "\t\t\t\t<_bool usePosition=\"True\" />\n")),
         {findsNothing("4:4", "step[0].id", "step 0 (Spawn Model) uses model 0", "no models")}},
        {"a model of none",
         Event(step("DestroyModelStep", "id=\"2\" ", "")),
         {findsNothing("4:17", "step[0].id", "step 0 (Destroy Model) uses model 2", "no models")}},
        // Selected data and waiting for a click change what is given or cast, not to whom or from where.
        defaultActorUsed("the selected data given to the default actor 0", "AddToInventoryStep", "Add To Inventory",
                         "useSelectedData=\"True\"", "usedObject"),
        defaultActorUsed("the selected data taken from the default actor 0", "RemoveFromInventoryStep",
                         "Remove From Inventory", "useSelectedData=\"True\"", "usedObject"),
        defaultActorUsed("the use counts of the selected abilities reset for their user, the default actor 0",
                         "ChangeAbilityUseCountStep", "Change Ability Use Count",
                         "useSelectedData=\"True\" reset=\"True\"", "onObject"),
        {"the use counts of the selected abilities changed, which asks for no user",
         Event(step("ChangeAbilityUseCountStep", "", "\t\t\t\t<_bool useSelectedData=\"True\" />\n")),
         {}},
        {"a ray cast at the player's click from actor 0",
         Event(step("RaycastObjectStep", "",
                    "\t\t\t\t<_bool useInput=\"True\" />\n\t\t\t\t<userObject aID=\"0\" >\n"
                    "\t\t\t\t</userObject>\n")),
         {findsNothing("9:17", "step[0].userObject.aID", "step 0 (Raycast Object) uses actor 0", "no actors")}},
        {"a function called on the class itself, which leaves the default actor 0 unused",
         Event(step("CallFunctionStep", "classOrigin=\"1\" ", "")),
         {}},
        {"a function called on a component of the default actor 0",
         Event(step("CallFunctionStep", "", "")),
         {findsNothing("4:4", "step[0].onObject.aID", "step 0 (Call Function) uses actor 0", "no actors")}},
        {"a combatant selected without requirements, which leave the enemies of actor 0 unconsidered",
         Event(step("SelectCombatantStep", "",
                    "\t\t\t\t<usedObject aID=\"0\" type=\"5\" >\n\t\t\t\t</usedObject>\n"
                    "\t\t\t\t<enemyObject aID=\"0\" >\n\t\t\t\t</enemyObject>\n")),
         {}},
        {"an object taken off its parent, which leaves the target actor 0 unused",
         Event(step("MountObjectStep", "",
                    "\t\t\t\t<useObject aID=\"0\" type=\"5\" >\n\t\t\t\t</useObject>\n"
                    "\t\t\t\t<targetObject aID=\"0\" >\n\t\t\t\t</targetObject>\n")),
         {}},
        {"a menu screen called without an exchange of inventories, which leaves the second one's actor 0 unused",
         Event(step("CallMenuScreenStep", "", "\t\t\t\t<inventoryObject2 aID=\"0\" >\n\t\t\t\t</inventoryObject2>\n")),
         {}},
        {"a menu screen called to exchange inventories with actor 0",
         Event(step("CallMenuScreenStep", "",
                    "\t\t\t\t<_bool isInventoryExchange=\"True\" />\n"
                    "\t\t\t\t<inventoryObject2 aID=\"0\" >\n\t\t\t\t</inventoryObject2>\n")),
         {findsNothing("9:23", "step[0].inventoryObject2.aID", "step 0 (Call Menu Screen) uses actor 0", "no actors")}},
        {"a combatant selected among the enemies of actor 0",
         Event(step("SelectCombatantStep", "isEnemy=\"0\" ",
                    "\t\t\t\t<_bool useRequirements=\"True\" />\n"
                    "\t\t\t\t<usedObject aID=\"0\" type=\"5\" >\n\t\t\t\t</usedObject>\n"
                    "\t\t\t\t<enemyObject aID=\"0\" >\n\t\t\t\t</enemyObject>\n")),
         {findsNothing("11:18", "step[0].enemyObject.aID", "step 0 (Select Combatant) uses actor 0", "no actors")}},
    };
    for (const Case& c : cases) {
        // Names the case in the message of whatever fails until the end of this round.
        SCOPED_TRACE(c.what);
        Game game;
        game.event = c.event;
        EXPECT_EQ(Check(game), c.findings);
    }
}

// A battle's events have actors and waypoints whose numbers their kind fixes: a step that asks for a number that the
// kind does not have is told with what the numbers mean, and one that it has says nothing.
TEST_F(QuietMistakesCheckTest, AStepOfABattlesEventThatUsesANumberItsKindDoesNotMeanIsToldAtItsPlace) {
    const auto gift = [](int actor) {
        return Event(
            "\t\t\t<0 next=\"-1\" >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[AddToInventoryStep]]></_type>\n"
            "\t\t\t\t</_string>\n\t\t\t\t<usedObject aID=\"" +
            ToString(actor) + "\" >\n\t\t\t\t</usedObject>\n\t\t\t</0>\n");
    };
    // The two parts that change are what is used and what the numbers mean for the kind of event.
    // The rest is the same sentence as for an event that declares its actors itself.
    const auto finding = [](const std::string& uses, const std::string& roles) {
        return List<std::string>{
            "[warning] events/talk.xml:8:17: the event \"talk\" (events/talk.xml), "
            "step[0].usedObject.aID: step 0 (Add To Inventory) uses " +
            uses + ", which the event does not have (" + roles + "), so the step finds nothing there"};
    };
    struct Case {
        const char* what;
        const char* eventClass;
        int actor;
        List<std::string> findings;
    };
    // The cases lie at the border of each kind. An action's event knows 0 to 7, so 7 is quiet and
    // 8 is told; a battle's opening knows 0 to 3, so 4 is told; a phase's knows 0 and 1, so 2 is
    // told. A number that is right for one kind, such as 4 for an action, can thus be wrong for
    // another.
    const List<Case> cases{
        {"an action's actor 8", "QarnBattleEvent", 8,
         finding("actor 8",
                 "an action's event has actors 0 the user, 1 the targets, 2 the camera, 3 the user's group, 4 the "
                 "targets' groups, 5 the user's allies, 6 the user's enemies and 7 all in the battle")},
        {"an action's actor 7", "QarnBattleEvent", 7, {}},
        {"an opening's actor 4", "QarnBattleStartEvent", 4,
         finding("actor 4",
                 "a battle's start or end event has actors 0 the player's group, 1 its allies, 2 its "
                 "enemies and 3 the camera")},
        {"a phase's actor 1", "QarnPhaseChangeEvent", 1, {}},
        {"a phase's actor 2", "QarnPhaseChangeEvent", 2,
         finding("actor 2", "a phase's event has actors 0 the faction's members and 1 the camera")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        // Has to be set for each case, because a Game starts with the plain event class, for which
        // the event's own list of actors counts.
        game.eventClass = c.eventClass;
        game.event = gift(c.actor);
        EXPECT_EQ(Check(game), c.findings);
    }
}

TEST_F(QuietMistakesCheckTest, AVariableReadUnderANameThatNothingSetsIsToldWithTheNearestThatIsSet) {
    Game game;
    // Only step 0 and step 3 set something. The key of step 3 holds a text code that isn't
    // replaced, so it doesn't count as setting "tier3". Steps 2 and 6 read the event's own
    // variables and are quiet, while steps 1, 4 and 5 read names of the game that nothing sets.
    game.event = Event(Variable(0, 1, "ChangeGameVariableStep", "change", "demand", "type=\"1\" ") +
                       Variable(1, 2, "CheckGameVariableStep", "condition", "demnad", "") +
                       Variable(2, 3, "CheckGameVariableStep", "condition", "newValue", "", /*local=*/true) +
                       Variable(3, 4, "ChangeGameVariableStep", "change", "tier#varfloat.level#", "type=\"1\" ") +
                       Variable(4, 5, "CheckGameVariableStep", "condition", "tier3", "") +
                       WaitFor(5, 6, "pause", /*local=*/false) + WaitFor(6, -1, "own", /*local=*/true));
    EXPECT_EQ(Check(game),
              (List<std::string>{
                  "[warning] events/talk.xml:32:11: the event \"talk\" (events/talk.xml), "
                  "step[1].condition.gameVariable[0].key.value reads the game variable \"demnad\", which nothing in "
                  "the game sets, so it reads as nothing; did you mean \"demand\"?",
                  "[warning] events/talk.xml:88:11: the event \"talk\" (events/talk.xml), "
                  "step[4].condition.gameVariable[0].key.value reads the game variable \"tier3\", which nothing in "
                  "the game sets, so it reads as nothing",
                  "[warning] events/talk.xml:102:7: the event \"talk\" (events/talk.xml), step[5].time.name reads the "
                  "game variable \"pause\", which nothing in the game sets, so it reads as nothing",
              }))
        << "an event's own variables, as a status value's change sets them, are not the game's, and a key's text "
           "codes are not replaced";
}

TEST_F(QuietMistakesCheckTest, NamesThatNothingSetsPastTheComparisonsAllowedAreToldWithoutANearestKey) {
    // A copy, so that the limits can be put back as a whole after the check.
    const Engine::InputLimits before = Engine::Limits();
    // Two keys are set, so two names may be matched.
    Engine::Limits().spellingComparisons = 5;
    Game game;
    // The order of the reads matters: "demnad" and "suply" use up what is allowed, then "demnad"
    // comes a second time, and "supplt" is the third different name.
    game.event = Event(Variable(0, 1, "ChangeGameVariableStep", "change", "demand", "type=\"1\" ") +
                       Variable(1, 2, "ChangeGameVariableStep", "change", "supply", "type=\"1\" ") +
                       Variable(2, 3, "CheckGameVariableStep", "condition", "demnad", "") +
                       Variable(3, 4, "CheckGameVariableStep", "condition", "suply", "") +
                       Variable(4, 5, "CheckGameVariableStep", "condition", "demnad", "") +
                       Variable(5, -1, "CheckGameVariableStep", "condition", "supplt", ""));
    const auto found = Check(game);
    // Put back before the first assertion, since a failing ASSERT leaves the test at once and
    // would otherwise leave the small limit to the tests after it.
    Engine::Limits() = before;
    const std::string reads = " reads the game variable ";
    const std::string unset = ", which nothing in the game sets, so it reads as nothing";
    // Four reads and one closing line about the name that wasn't compared. Asserted first, as the
    // findings are read by their places below.
    ASSERT_EQ(found.Count(), 5) << Text::Join(found, "\n");
    EXPECT_TRUE(found[0].ends_with(reads + "\"demnad\"" + unset + "; did you mean \"demand\"?")) << found[0];
    EXPECT_TRUE(found[1].ends_with(reads + "\"suply\"" + unset + "; did you mean \"supply\"?")) << found[1];
    EXPECT_TRUE(found[2].ends_with(reads + "\"demnad\"" + unset + "; did you mean \"demand\"?"))
        << "a name matched once is offered its key at every place: " << found[2];
    // The read is still told when the comparisons have run out. Only the suggestion is left off.
    EXPECT_TRUE(found[3].ends_with(reads + "\"supplt\"" + unset)) << found[3];
    // The closing line counts names and not places, and says which limit was reached, so that a
    // reader knows why a suggestion is lacking.
    EXPECT_EQ(found[4],
              "[warning] 1 more names of game variables that nothing sets are not matched against the 2 keys that "
              "are set (spellingComparisons is 5)");
}

// A formula's value keeps its origin a record deeper than an event's does.
TEST_F(QuietMistakesCheckTest, AFormulaValueIsToldOnlyWhereItReadsTheGamesVariables) {
    Game game;
    const auto value = [](int index, const std::string& name, const std::string& origin) {
        const std::string at = ToString(index);
        return "\t\t\t\t\t\t<" + at +
               " >\n\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<_type><![CDATA[ValueStep]]></_type>\n" +
               "\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t\t<value type=\"1\" >\n\t\t\t\t\t\t\t\t<_string>\n" +
               "\t\t\t\t\t\t\t\t\t<name><![CDATA[" + name + "]]></name>\n\t\t\t\t\t\t\t\t</_string>\n" +
               "\t\t\t\t\t\t\t\t<variableOrigin variableOrigin=\"" + origin +
               "\" >\n\t\t\t\t\t\t\t\t\t<origin >\n\t\t\t\t\t\t\t\t\t</origin>\n" +
               "\t\t\t\t\t\t\t\t</variableOrigin>\n\t\t\t\t\t\t\t</value>\n\t\t\t\t\t\t</" + at + ">\n";
    };
    // Step 0 reads from the game, by an origin of 1, and step 1 from the running calculation's own
    // variables, by 0. Neither name is set anywhere, so it is the origin alone that makes the
    // first one a finding and leaves the second one out.
    game.formulas =
        "<formulas>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 startIndex=\"0\" >\n\t\t\t\t<_subarrays>\n"
        "\t\t\t\t\t<step>\n" +
        value(0, "demnad", "1") + value(1, "own", "0") +
        "\t\t\t\t\t</step>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</formulas>\n";
    // Nothing in this game sets a variable, so there is no key to suggest, although the same
    // misspelling gets a suggestion elsewhere.
    EXPECT_EQ(Check(game), List<std::string>{"[warning] data/formulas.xml:13:10: data[0].step[0].value.name reads the "
                                             "game variable \"demnad\", which nothing in the game sets, so it reads as "
                                             "nothing"});
}

// The scene's copy of the model holds the model's data, which is told once, from the model's file.
TEST_F(QuietMistakesCheckTest, AReadInAModelIsToldOnceWhereverTheModelIsPlaced) {
    Game game;
    // The mistake is in the model file, which is written before the game is opened.
    WriteGameFile("models/crystal.model", R"({"name": "Crystal", "components": [
        {"class": "SavePoint", "variableCondition": {"gameVariable": [{"key": {"value": "demnad"}}]}}]})");
    // The model is placed three times: without a name, under a name of its own and with a change
    // to the component that holds the mistake. Even the last must not lead to a second finding, as
    // what is changed there is another setting.
    game.objects = R"(, {"model": "models/crystal.model"}, {"name": "Second", "model": "models/crystal.model"},
        {"name": "Third", "model": "models/crystal.model", "components": [{"class": "SavePoint", "startType": 1}]})";
    EXPECT_EQ(Check(game), List<std::string>{"[warning] models/crystal.model, \"Crystal\": "
                                             "variableCondition.gameVariable[0].key.value reads the game variable "
                                             "\"demnad\", which nothing in the game sets, so it reads as nothing"});
}

TEST_F(QuietMistakesCheckTest, AGridCellOutsideItsGridIsTold) {
    Game game;
    // The grid has rows 0 to 2 and columns 0 to 3. "Far" has only its row outside and "Wide" only
    // its column, the latter by one, so the test shows both that each direction is judged and that
    // the first number past the end counts as outside.
    game.objects = R"(, {"name": "Grid", "components": [{"class": "BattleGridComponent", "rows": 3, "columns": 4}],
        "children": [{"name": "Far", "components": [{"class": "BattleGridCellComponent", "row": 5, "column": 0}]},
                     {"name": "Wide", "components": [{"class": "BattleGridCellComponent", "row": 0, "column": 4}]}]})";
    EXPECT_EQ(Check(game),
              (List<std::string>{
                  "[warning] scenes/first.scene:3:97: \"Grid/Far\", BattleGridCellComponent.row: the grid cell \"Far\" "
                  "stands at row 5, column 0, outside its grid \"Grid\" of 3 rows and 4 columns: it has no neighbours "
                  "there, and nobody reaches it",
                  "[warning] scenes/first.scene:4:111: \"Grid/Wide\", BattleGridCellComponent.column: the grid cell "
                  "\"Wide\" stands at row 0, column 4, outside its grid \"Grid\" of 3 rows and 4 columns: it has no "
                  "neighbours there, and nobody reaches it",
              }));
}

TEST_F(QuietMistakesCheckTest, AGridGivenByItsCellListsTakesItsExtentFromThem) {
    Game game;
    // Made with the default 10 rows and columns, the grid holds the 2 x 3 cells of its lists.
    const std::string row = R"({"cell": ["#Grid/A", "#Grid/B", "#Grid/C"]})";
    // Cell "A" at row 9 would fit a grid of 10 rows, so it is told only if the lists decide the
    // extent. "B" at row 1 and column 2 is the last cell inside, and "C" lies inside as well, so
    // both stay quiet.
    game.objects = R"(, {"name": "Grid", "components": [{"class": "BattleGridComponent", "cellRow": [)" + row + ", " +
                   row + R"(]}],
        "children": [{"name": "A", "components": [{"class": "BattleGridCellComponent", "row": 9, "column": 0}]},
                     {"name": "B", "components": [{"class": "BattleGridCellComponent", "row": 1, "column": 2}]},
                     {"name": "C", "components": [{"class": "BattleGridCellComponent", "row": 0, "column": 1}]}]})";
    EXPECT_EQ(Check(game),
              List<std::string>{
                  "[warning] scenes/first.scene:3:95: \"Grid/A\", BattleGridCellComponent.row: the grid cell \"A\" "
                  "stands at row 9, column 0, outside its grid \"Grid\" of 2 rows and 3 columns: it has no neighbours "
                  "there, and nobody reaches it"});
}

/// Each setting whose absence or value leaves what it is for with nothing to do is told at its place, once.
TEST_F(QuietMistakesCheckTest, ASettingThatLeavesAFeatureWithNothingToDoIsTold) {
    const auto controlMap = [](const std::string& key) {
        return "<controlMaps>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<controlKey>\n" +
               key +
               "\t\t\t\t\t</controlKey>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n"
               "</controlMaps>\n";
    };
    const std::string exitButton =
        "<menuScreens>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<part>\n"
        "\t\t\t\t\t\t<0>\n\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<_type><![CDATA[ButtonListMenuPart]]></_type>\n"
        "\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t\t<_subarrays>\n\t\t\t\t\t\t\t\t<item>\n"
        "\t\t\t\t\t\t\t\t\t<0 type=\"3\" >\n\t\t\t\t\t\t\t\t\t</0>\n\t\t\t\t\t\t\t\t</item>\n"
        "\t\t\t\t\t\t\t</_subarrays>\n\t\t\t\t\t\t</0>\n\t\t\t\t\t</part>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n"
        "\t\t</data>\n\t</_subarrays>\n</menuScreens>\n";
    // Names the one scene that the game has, so that the way back leads somewhere and no finding
    // about an unknown scene takes the place of the one under test.
    const std::string titleScene =
        "<mainMenu >\n\t<_string>\n\t\t<mainMenuScene><![CDATA[first]]></mainMenuScene>\n\t</_string>\n</mainMenu>\n";
    // The same consequence is told for a menu's button and for the game starter, so the two cases
    // share this part and differ in what comes before it.
    const std::string noScene =
        "goes back to the main menu, but mainMenu names no mainMenuScene, so the main menu opens over "
        "whatever scene is open, with what the game left there; name the title's scene in mainMenuScene";
    // The games are built one by one below and copied into the list with a short name each, which
    // is what a failure shows.
    struct Case {
        std::string name;
        Game game;
        List<std::string> found;
    };
    // An action of type 0 without its attack record. The finding points at the settings of the
    // action, since the record that is missing has no place.
    Game attack;
    attack.kinds = {{"controlMaps", controlMap("\t\t\t\t\t\t<0 key=\"1\" >\n\t\t\t\t\t\t\t<actionSettings type=\"0\" >"
                                               "\n\t\t\t\t\t\t\t</actionSettings>\n\t\t\t\t\t\t</0>\n")}};
    Game withAttack;
    // The same key with an attack record that holds nothing. That alone has to silence the
    // finding, because an empty record stands for the base attack.
    withAttack.kinds = {
        {"controlMaps", controlMap("\t\t\t\t\t\t<0 key=\"1\" >\n\t\t\t\t\t\t\t<actionSettings type=\"0\" >"
                                   "\n\t\t\t\t\t\t\t\t<attack>\n\t\t\t\t\t\t\t\t</attack>\n"
                                   "\t\t\t\t\t\t\t</actionSettings>\n\t\t\t\t\t\t</0>\n")}};
    // A flag that does not parse: what is read after it is not what was written, as keys that were not.
    Game damaged;
    // The key would lack its attack record just as above, but the flag in front of it can't be
    // read. Only the damage may be told then, as what comes after it can't be judged by what the
    // file says.
    damaged.kinds = {{"controlMaps", controlMap("\t\t\t\t\t\t<0 key=\"1\" >\n\t\t\t\t\t\t\t<_bool isAxis=\"maybe\" "
                                                "/>\n\t\t\t\t\t\t\t<actionSettings type=\"0\" >"
                                                "\n\t\t\t\t\t\t\t</actionSettings>\n\t\t\t\t\t\t</0>\n")}};
    Game action;
    // Neither a type nor settings are written, and the finding calls the key one of the Action
    // type. It is told at the key's own tag.
    action.kinds = {{"controlMaps", controlMap("\t\t\t\t\t\t<0 key=\"2\" >\n\t\t\t\t\t\t</0>\n")}};
    Game eventKey;
    eventKey.kinds = {{"controlMaps", controlMap("\t\t\t\t\t\t<0 key=\"3\" type=\"3\" >\n\t\t\t\t\t\t</0>\n")}};
    Game exit;
    exit.kinds = {{"menuScreens", exitButton}};
    Game exitWithScene;
    // The same button as before with a main menu that names its scene, which takes the reason for
    // the finding away.
    exitWithScene.kinds = {{"menuScreens", exitButton}, {"mainMenu", titleScene}};
    Game starter;
    starter.objects = R"(, {"name": "Title", "components": [{"class": "GameStarter", "loadMainMenuScene": true}]})";
    Game group;
    // Entry 0 has the group 0, which exists, and entry 1 has 7, which doesn't. Both have the
    // faction 1, so the battle has enemies and nothing is told about that.
    group.objects = R"(, {"name": "Arena", "components": [{"class": "BattleComponent",
        "combatant": [{"factionID": 1, "id": 0}, {"factionID": 1, "id": 7}]}]})";
    const List<Case> cases = {
        {"attack",
         attack,
         {"[warning] data/controlMaps.xml:8:8: data[0].controlKey[0].actionSettings.attack: the action of the Attack "
          "type has no attack record, so it makes no action; an <attack> with nothing in it uses the combatant's "
          "current base attack"}},
        {"with attack", withAttack, {}},
        {"damaged",
         damaged,
         {"[error] The data file 'controlMaps' is damaged; the object at the damage keeps what comes before it, and "
          "what follows is not read as written. (data/controlMaps.xml:8:15: isAxis=\"maybe\": \"maybe\" is no "
          "flag: a flag is written True or False)"}},
        {"action",
         action,
         {"[warning] data/controlMaps.xml:7:7: data[0].controlKey[0].actionSettings: the control key 2 of the Action "
          "type has no actionSettings, so pressing it does nothing"}},
        {"event key",
         eventKey,
         {"[warning] data/controlMaps.xml:7:7: data[0].controlKey[0].gameEvent: the control key 3 of the GameEvent "
          "type names no game event, so pressing it does nothing"}},
        {"exit",
         exit,
         {"[warning] data/menuScreens.xml:13:13: data[0].part[0].item[0].type: the ExitGame button's exit choice "
          "(quitApplication off) " +
          noScene}},
        {"exit with scene", exitWithScene, {}},
        {"starter",
         starter,
         {"[warning] scenes/first.scene:2:153: \"Title\", GameStarter.loadMainMenuScene: the game starter, with "
          "loadMainMenuScene, " +
          noScene}},
        {"group",
         group,
         {"[warning] scenes/first.scene:3:73: \"Arena\", BattleComponent.combatant[1].id 7 is out of range (1 "
          "combatant group)"}},
    };
    // Each game goes through the same check, and the quiet ones among them show that the finding
    // goes away with its cause.
    for (const Case& test : cases) {
        EXPECT_EQ(Check(test.game), test.found) << test.name;
    }
}

TEST_F(QuietMistakesCheckTest, AGridMoveTowardATargetWithoutTargetCellsIsTold) {
    Game game;
    game.battleAIs = BattleAI("");
    EXPECT_EQ(Check(game),
              List<std::string>{"[warning] data/battle_ais.xml:11:8: data[0].step[0].gridMove.targetCells.maxDistance: "
                                "the grid move toward its target looks for the cells from 0 to 0 around the target, "
                                "less the target's own, which are none, so the combatant never moves; give "
                                "targetCells a maxDistance of 1 or more"});
}

// A dialogue of the Choice type without choices shows its message with nothing to choose.
TEST_F(QuietMistakesCheckTest, AChoiceDialogueWithoutChoicesIsTold) {
    const auto dialogue = [](const std::string& type, const std::string& options) {
        return Event(
            "\t\t\t<0 >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[ShowDialogueStep]]></_type>\n"
            "\t\t\t\t</_string>\n\t\t\t\t<dialogue type=\"" +
            type + "\" >\n" + options + "\t\t\t\t</dialogue>\n\t\t\t</0>\n");
    };
    const std::string option =
        "\t\t\t\t\t<_subarrays>\n\t\t\t\t\t\t<choiceOption>\n\t\t\t\t\t\t\t<0>\n\t\t\t\t\t\t\t</0>\n"
        "\t\t\t\t\t\t</choiceOption>\n\t\t\t\t\t</_subarrays>\n";
    // Three of the combinations of type and options. Type 0 needs no choices, type 1 with a choice
    // is in order, and type 1 without one is the mistake.
    const std::tuple<std::string, std::string, List<std::string>> cases[] = {
        {"0", "", {}},
        {"1", option, {}},
        {"1",
         "",
         {"[warning] events/talk.xml:8:15: the event \"talk\" (events/talk.xml), step[0].dialogue.type: the dialogue "
          "is of the "
          "Choice type, but has no choiceOption, so it shows its message with nothing to choose; a dialogue to read "
          "and accept is of the Message type, 0"}},
    };
    for (const auto& [type, options, says] : cases) {
        Game game;
        game.event = dialogue(type, options);
        EXPECT_EQ(Check(game), says) << type << options;
    }
}

// One placed from a model without a name of its own is found in the scene by the model's name.
TEST_F(QuietMistakesCheckTest, AnItemCollectorOfOneItemGivenSeveralIsTold) {
    Game game;
    // The model gives nothing but a name, and the collector is added where the model is placed.
    WriteGameFile("models/chest.model", R"({"name": "Chest"})");
    // Neither collector says its kind, so both are of the default one. The second object has no
    // name of its own in the scene file, so its path is objects[2], after the starter and "Herbs",
    // while the sentence calls it "Chest" after the model.
    game.objects = R"(,
        {"name": "Herbs", "components": [{"class": "ItemCollector", "item": [{"id": 0}, {"id": 0}, {"id": 0}]}]},
        {"model": "models/chest.model", "components": [{"class": "ItemCollector", "item": [{"id": 0}, {"id": 0}]}]})";
    const std::string says = "is of the Single kind, which gives only the first of its ";
    const std::string rest =
        " items; a collector of the Box kind offers them all, and one of the Random kind one of them";
    // The finding is told at item[1], the first item that is never given, however many follow it.
    // The counts of 3 and 2 show that all the items are counted and not only those left over.
    EXPECT_EQ(Check(game),
              (List<std::string>{
                  "[warning] scenes/first.scene:3:89: \"Herbs\", ItemCollector.item[1]: the item collector "
                  "\"Herbs\" " +
                      says + "3" + rest,
                  "[warning] scenes/first.scene:4:103: objects[2].ItemCollector.item[1]: the item collector "
                  "\"Chest\" " +
                      says + "2" + rest,
              }));
}

// Each index that a scene's component holds into a registry is told where it points past the registry's entries; a
// number named like an index that is none, as a scene's own number, is not.
TEST_F(QuietMistakesCheckTest, AComponentsIndexPastItsRegistryIsToldAtItsPlace) {
    struct Case {
        std::string component;
        List<std::string> found;
    };
    // Holds the file and the line, and each case adds its column. The component opens at column
    // 108 and the number follows its class and key, so shopID has its 7 at column 147.
    const std::string W = "[warning] scenes/first.scene:2:";
    // The limits in brackets are those of a project that lists none of these kinds, so they come
    // from the defaults: one shop, five input keys, nine sound types. For the list [0, 9] the
    // place is where the list opens, and the path says which number is meant. The area has a
    // collider so that it isn't told for lacking one, and a slider's attribute is judged only
    // where its origin makes use of it.
    const List<Case> cases = {
        {R"({"class": "ShopInteraction", "shopID": 7})",
         {W + "147: \"Placed\", ShopInteraction.shopID 7 is out of range (1 shop)"}},
        {R"({"class": "MusicPlayer", "musicID": 9})",
         {W + "144: \"Placed\", MusicPlayer.musicID 9 is out of range (1 music clip)"}},
        {R"({"class": "ItemCollector", "lootID": 9})",
         {W + "145: \"Placed\", ItemCollector.lootID 9 is out of range (1 loot)"}},
        {R"({"class": "DamageDealer", "abilityID": [0, 9]})",
         {W + "147: \"Placed\", DamageDealer.abilityID[1] 9 is out of range (1 ability)"}},
        {R"({"class": "AreaComponent", "areaID": 9}, {"class": "BoxCollider", "isTrigger": true})",
         {W + "145: \"Placed\", AreaComponent.areaID 9 is out of range (1 area)"}},
        {R"({"class": "CameraEvent", "camPosID": 9})",
         {W + "145: \"Placed\", CameraEvent.camPosID 9 is out of range (1 camera position)"}},
        {R"({"class": "BattleGridComponent", "cellTypeID": 9})",
         {W + "155: \"Placed\", BattleGridComponent.cellTypeID 9 is out of range (1 battle grid cell type)"}},
        {R"({"class": "TopDownBorderCamera", "zoomResetInputKey": 99})",
         {W + "162: \"Placed\", TopDownBorderCamera.zoomResetInputKey 99 is out of range (5 input keys)"}},
        {R"({"class": "UpdateUISlider", "statusValueID": 9})",
         {W + "153: \"Placed\", UpdateUISlider.statusValueID 9 is out of range (1 status value)"}},
        {R"({"class": "UpdateUISlider", "valueOrigin": 1, "attributeID": 9})",
         {W + "169: \"Placed\", UpdateUISlider.attributeID 9 is out of range (1 attack attributes)"}},
        {R"({"class": "UpdateUISlider", "valueOrigin": 0, "attributeID": 9})", {}},
        {R"({"class": "SavePoint", "keyToPress": 9})",
         {W + "145: \"Placed\", SavePoint.keyToPress 9 is out of range (5 input keys)"}},
        {R"({"class": "ButtonPlayerController", "jumpKey": 9})",
         {W + "155: \"Placed\", ButtonPlayerController.jumpKey 9 is out of range (5 input keys)"}},
        {R"({"class": "DamageZone", "sound": {"soundTypeID": 9}})",
         {W + "157: \"Placed\", DamageZone.sound.soundTypeID 9 is out of range (9 sound types)"}},
        {R"({"class": "SavePoint", "sceneID": 99})", {}},
    };
    // Each component is tried alone on one object, so a finding can have no other cause.
    for (const Case& test : cases) {
        Game game;
        game.objects = R"(, {"name": "Placed", "components": [)" + test.component + "]}";
        EXPECT_EQ(Check(game), test.found) << test.component;
    }
}

// A step that sets many variables, as a designer's list of flags does: each key is kept once, to offer as a spelling.
TEST_F(QuietMistakesCheckTest, CheckingAStepThatSetsManyVariablesTakesTimeInProportionToTheirNumber) {
    List<std::string> found;
    // Sizes of 2000 and 8 times that. Check does the writing and opening in the part that
    // prepares, and what is measured is another run over the game already open.
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            std::string keys;
            // Every variable sets a key of its own, made of 200 equal letters and a number, so
            // telling two apart means reading nearly to the end. Comparing each with all the
            // others would show plainly in the time.
            for (int i = 0; i < size; ++i) {
                // Keys alike up to their ends, as a designer's numbered names are, so that telling two apart costs.
                keys += "\t\t\t\t\t\t\t<" + ToString(i) +
                        " type=\"1\" >\n\t\t\t\t\t\t\t\t<key >\n\t\t\t\t\t\t\t\t\t"
                        "<_string>\n\t\t\t\t\t\t\t\t\t\t<value><![CDATA[" +
                        std::string(200, 'f') + ToString(i) +
                        "]]></value>\n\t\t\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t\t\t</key>\n\t\t\t\t\t\t\t</" +
                        ToString(i) + ">\n";
            }
            Game game;
            game.event = Event(
                "\t\t\t<0 >\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[ChangeGameVariableStep]]>"
                "</_type>\n\t\t\t\t</_string>\n\t\t\t\t<change>\n\t\t\t\t\t<_subarrays>\n"
                "\t\t\t\t\t\t<gameVariable>\n" +
                keys + "\t\t\t\t\t\t</gameVariable>\n\t\t\t\t\t</_subarrays>\n\t\t\t\t</change>\n\t\t\t</0>\n");
            found = Check(game);
        },
        [&] { found = ProjectCheck::Run(); });
    // All the variables are set and none is read, so there is nothing to tell. The time is then
    // spent on gathering the keys and not on writing findings.
    EXPECT_EQ(found, List<std::string>{});
    // Linear work grows about 8 times and quadratic work about 64 times. The bound of 12 is close
    // to the first, so it also notices a good part of the work growing faster than the input.
    EXPECT_LT(growth, 12) << "8 times the variables";
}

TEST_F(QuietMistakesCheckTest, ANameThatNothingSetsReadAtManyPlacesIsMatchedAgainstTheKeysOnce) {
    List<std::string> found;
    int places = 0;
    const double growth = Growth(
        500, 8,
        [&](int size) {
            std::string steps;
            // The first half of the steps sets as many different keys, one for each step, and
            // leads on to the second half.
            for (int i = 0; i < size; ++i) {
                steps += Variable(i, i + 1, "ChangeGameVariableStep", "change", "key" + ToString(i), "type=\"1\" ");
            }
            // The second half reads one misspelt name at every step, and the last step ends the
            // event by -1. At the larger size there are 4000 keys and 4000 places, so matching
            // anew at each place would take 16 million comparisons, where matching the name once
            // takes 4000.
            for (int i = 0; i < size; ++i) {
                steps += Variable(size + i, i + 1 < size ? size + i + 1 : -1, "CheckGameVariableStep", "condition",
                                  "kye1", "");
            }
            Game game;
            game.event = Event(steps);
            found = Check(game);
            // Remembers the size prepared last, which is the number of findings to expect from the
            // last run.
            places = size;
        },
        [&] { found = ProjectCheck::Run(); });
    // One finding for each place that reads the name, and no line about a limit among them, which
    // matching the name once makes possible.
    ASSERT_EQ(found.Count(), places);
    EXPECT_NE(found[0].find("reads the game variable \"kye1\""), std::string::npos) << found[0];
    EXPECT_LT(growth, 12) << "8 times the places and the keys";
}

// The texts' check is the project check's too: a file of many texts, each without its translation.
TEST_F(QuietMistakesCheckTest, TextsWithoutATranslationAreToldInTimeInProportionToTheirNumber) {
    List<std::string> found;
    const double growth = Growth(
        300, 8,
        [&](int size) {
            std::string items;
            // Each item takes 11 lines and has a text in one language only. Its list of texts
            // opens on the third of them.
            for (int i = 0; i < size; ++i) {
                items += "\t\t\t<" + ToString(i) +
                         ">\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<languageInfo>\n\t\t\t\t\t\t<0>\n"
                         "\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<name><![CDATA[Item " +
                         ToString(i) +
                         "]]></name>\n\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t</0>\n"
                         "\t\t\t\t\t</languageInfo>\n\t\t\t\t</_subarrays>\n\t\t\t</" +
                         ToString(i) + ">\n";
            }
            Game game;
            // Two languages, so that each item lacks the second one. With a single language the
            // same items would be complete, and there would be nothing to tell.
            game.kinds = {
                {"languagesSettings",
                 "<languagesSettings>\n\t<_subarrays>\n\t\t<data>\n"
                 "\t\t\t<0>\n\t\t\t\t<_string>\n\t\t\t\t\t<name><![CDATA[English]]></name>\n\t\t\t\t</_string>\n"
                 "\t\t\t</0>\n\t\t\t<1>\n\t\t\t\t<_string>\n\t\t\t\t\t<name><![CDATA[Deutsch]]></name>\n"
                 "\t\t\t\t</_string>\n\t\t\t</1>\n\t\t</data>\n\t</_subarrays>\n</languagesSettings>\n"},
                {"items", "<items>\n\t<_subarrays>\n\t\t<data>\n" + items + "\t\t</data>\n\t</_subarrays>\n</items>\n"},
            };
            found = Check(game);
        },
        [&] { found = ProjectCheck::Run(); });
    ASSERT_EQ(found.Count(), 2400);
    EXPECT_EQ(found[2399], "[warning] data/items.xml:" + ToString(6 + 2399 * 11) +
                               ":6: entry 2399 (Item 2399): languageInfo has no text in Deutsch, which shows that of "
                               "English");
    // The bound is 24 for 8 times the input, well above linear growth and well below the 64 times
    // of quadratic work.
    EXPECT_LT(growth, 24) << "8 times the texts";
}

// A project of many languages tells a text that has only the first in a line that names the first 20 it lacks.
TEST_F(QuietMistakesCheckTest, ATextWithoutManyLanguagesNamesTheFirstTwentyAndCountsTheRest) {
    // The text exists in the first language alone, so 20, 21 and 29 languages are missing. The
    // first count is exactly what the line names in full, the second is one more and the third is
    // well past it.
    for (const int count : {21, 22, 30}) {
        std::string languages;
        std::string missing;
        for (int i = 0; i < count; ++i) {
            const std::string tag = ToString(i);
            languages += "<" + tag + "><_string><name><![CDATA[L" + tag + "]]></name></_string></" + tag + ">";
            // Gathers L1 to L20 with commas between them. Language 0 is skipped because the text
            // has it, and those past 20 are only counted.
            missing += i == 0 || i > 20 ? "" : std::string(i > 1 ? ", " : "") + "L" + tag;
        }
        Game game;
        game.kinds = {
            {"languagesSettings",
             "<languagesSettings><_subarrays><data>" + languages + "</data></_subarrays></languagesSettings>"},
            {"items",
             "<items><_subarrays><data><0><_subarrays><languageInfo><0><_string><name><![CDATA[Potion]]>"
             "</name></_string></0></languageInfo></_subarrays></0></data></_subarrays></items>"},
        };
        // Of the languages, one has the text and 20 are named, which leaves count less 21: nothing
        // for 21, " and 1 more" for 22 and " and 9 more" for 30.
        const std::string more = count > 21 ? " and " + ToString(count - 21) + " more" : "";
        EXPECT_EQ(Check(game),
                  (List<std::string>{"[warning] data/items.xml:1:41: entry 0 (Potion): languageInfo has no text in " +
                                     missing + more + ", which shows that of L0"}))
            << count << " languages";
    }
}

// A language's entry that leaves out the name or the description that the first language's gives shows none in that
// language; an entry of the first language without one, or an empty text in each, is as meant.
TEST_F(QuietMistakesCheckTest, ANameOrADescriptionLeftOutInOneLanguageIsTold) {
    // Writes the texts of one language as they are given, so a case can leave the name or the
    // description out altogether.
    const auto entry = [](int language, std::string_view texts) {
        const std::string tag = ToString(language);
        return "<" + tag + "><_string>" + std::string(texts) + "</_string></" + tag + ">";
    };
    // English always has both a name and a description, and is what the others are measured by.
    // Only the second and third languages change.
    const auto three = [&](std::string_view second, std::string_view third) {
        return "<items><_subarrays><data><0><_subarrays><languageInfo>" +
               entry(0, "<name><![CDATA[Potion]]></name><description><![CDATA[Heals.]]></description>") +
               entry(1, second) + entry(2, third) + "</languageInfo></_subarrays></0></data></_subarrays></items>";
    };
    const std::string languages =
        "<languagesSettings><_subarrays><data><0><_string><name><![CDATA[English]]></name></_string></0><1><_string>"
        "<name><![CDATA[Deutsch]]></name></_string></1><2><_string><name><![CDATA[Suomi]]></name></_string></2></data>"
        "</_subarrays></languagesSettings>";
    const std::string at = "[warning] data/items.xml:1:41: entry 0 (Potion): languageInfo has no ";
    const std::string both = "<name><![CDATA[Trank]]></name><description><![CDATA[Heilt.]]></description>";
    struct Case {
        std::string second, third;
        List<std::string> says;
    };
    // A text left out in two languages gives one finding that names both. A description that is
    // written but empty counts as left out, as the last case shows. The third language is complete
    // in the other cases, so that the finding has to name Deutsch alone.
    const Case cases[] = {
        {both, both, {}},
        {"<name><![CDATA[Trank]]></name>",
         both,
         {at + "description in Deutsch, where English has one, so none shows there"}},
        {"<name><![CDATA[Trank]]></name>",
         "<name><![CDATA[Juoma]]></name>",
         {at + "description in Deutsch, Suomi, where English has one, so none shows there"}},
        {"<description><![CDATA[Heilt.]]></description>",
         both,
         {at + "name in Deutsch, where English has one, so none shows there"}},
        {"<name><![CDATA[Trank]]></name><description><![CDATA[]]></description>",
         both,
         {at + "description in Deutsch, where English has one, so none shows there"}},
    };
    for (const auto& [second, third, says] : cases) {
        Game game;
        // The languages have to be there too, as their names are used in the findings and their
        // number decides how many texts are expected.
        game.kinds = {{"languagesSettings", languages}, {"items", three(second, third)}};
        EXPECT_EQ(Check(game), says) << second << "\n" << third;
    }
}

TEST_F(QuietMistakesCheckTest, ALanguageMarkedInitialAfterAnotherIsTold) {
    // Writes one language for each flag. The mark is left out where the flag is false, and not
    // written as False, so it moves the columns of the languages behind it.
    const auto languages = [](const List<bool>& initial) {
        std::string entries;
        for (int i = 0; i < initial.Count(); ++i) {
            const std::string tag = ToString(i);
            entries += "<" + tag + ">" + (initial[i] ? "<_bool initialLanguage=\"True\" />" : "") +
                       "<_string><name><![CDATA[L" + tag + "]]></name></_string></" + tag + ">";
        }
        return "<languagesSettings><_subarrays><data>" + entries + "</data></_subarrays></languagesSettings>";
    };
    // The column is that of the mark in the later language, and the two numbers are the languages'
    // places. The names L0, L1 and so on follow from those, so a mix-up of the two would show.
    const auto told = [](const std::string& column, int index, int first) {
        return "[warning] data/languagesSettings.xml:1:" + column + ": data[" + ToString(index) +
               "].initialLanguage: the language \"L" + ToString(index) + "\" is marked initialLanguage, and so is \"L" +
               ToString(first) + "\" (data[" + ToString(first) +
               "]) before it: a first run starts in the first language so marked, so this mark does nothing";
    };
    // One mark and no mark at all are both in order. With the languages 1 and 2 marked, the first
    // of them keeps its effect and the second is told, at column 186, where the attribute of entry
    // 2 begins.
    const std::pair<List<bool>, List<std::string>> cases[] = {
        {{false, true, false}, {}},
        {{false, false, false}, {}},
        {{false, true, true}, {told("186", 2, 1)}},
    };
    for (const auto& [initial, says] : cases) {
        Game game;
        game.kinds = {{"languagesSettings", languages(initial)}};
        EXPECT_EQ(Check(game), says) << initial.Count();
    }
}

// The menu of languages lists them by their names.
TEST_F(QuietMistakesCheckTest, ALanguageWithoutANameIsTold) {
    // The first language is complete, and the second has whatever is given, which may be nothing
    // at all.
    const auto languages = [](const std::string& second) {
        return "<languagesSettings><_subarrays><data><0><_string><name><![CDATA[English]]></name></_string></0><1>" +
               second + "</1></data></_subarrays></languagesSettings>";
    };
    // The column depends on what is written: that of the name's tag where there is one, 108, and
    // that of the entry otherwise, 96.
    const std::string says =
        "[warning] data/languagesSettings.xml:1:%c: data[1].name: language 1 has no name and no icon, "
        "so the menu that offers the languages shows an empty choice for it";
    // A name of one space counts as no name, since the menu would show nothing for it either.
    const std::pair<std::string, List<std::string>> cases[] = {
        {"<_string><name><![CDATA[Deutsch]]></name></_string>", {}},
        {"<_string><name><![CDATA[ ]]></name></_string>", {Text::Replace(says, "%c", "108")}},
        {"", {Text::Replace(says, "%c", "96")}},
    };
    for (const auto& [second, told] : cases) {
        Game game;
        game.kinds = {{"languagesSettings", languages(second)}};
        EXPECT_EQ(Check(game), told) << second;
    }
}

// The menu of languages shows a language by its icon too: a flag alone is a choice that the player sees.
TEST_F(QuietMistakesCheckTest, ALanguageOfAnIconAloneIsNotTold) {
    // Works on the settings object itself and not on files, so an icon can be a texture made on
    // the spot, without an image in the game's folder.
    auto languages = Make<LanguagesSettings>();
    auto flag = Make<Language>("");
    flag->icon = Make<AssetSource<Engine::Texture>>(Make<Engine::Texture>(4, 4));
    // Three languages: one with a name, one with an icon alone and one with neither. Only the last
    // is an empty choice.
    languages->data = {Make<Language>("English"), flag, Make<Language>("")};
    const List<SilentSetting> found = SilentSettingsOf(*languages);
    ASSERT_EQ(found.Count(), 1);
    // The findings form a tree that follows the settings: what is told lies below the one returned
    // for the whole, under the key of the list and the place in it. The count is asserted at each
    // level before the level is read.
    ASSERT_EQ(found[0].below.Count(), 1);
    EXPECT_EQ(found[0].below[0].key, "data");
    // Place 2 is the language without name and icon. Had the one with the icon been told, the
    // place would be 1, or there would be two below.
    EXPECT_EQ(found[0].below[0].index, 2);
}

// A text for a language past the game's never shows, in a game of one language too.
TEST_F(QuietMistakesCheckTest, ATextForALanguageThatTheGameDoesNotHaveIsTold) {
    // Writes an item with that many texts, each named by its number. The entry is called after its
    // first text, which is why the finding says "Potion 0".
    const auto texts = [](int count) {
        std::string entries;
        for (int i = 0; i < count; ++i) {
            const std::string tag = ToString(i);
            entries += "<" + tag + "><_string><name><![CDATA[Potion " + tag + "]]></name></_string></" + tag + ">";
        }
        return "<items><_subarrays><data><0><_subarrays><languageInfo>" + entries +
               "</languageInfo></_subarrays></0></data></_subarrays></items>";
    };
    const std::string two =
        "<languagesSettings><_subarrays><data><0><_string><name><![CDATA[English]]></name></_string></0><1><_string>"
        "<name><![CDATA[Deutsch]]></name></_string></1></data></_subarrays></languagesSettings>";
    const std::string past = "[warning] data/items.xml:1:41: entry 0 (Potion 0): languageInfo holds ";
    // Three texts are one too many for two languages and two too many for one, which also tries
    // the wording for one text and for several. An empty text for the languages stands for a game
    // that has no such file.
    const std::tuple<std::string, int, List<std::string>> cases[] = {
        {two, 2, {}},
        {two,
         3,
         {past + "3 texts, one for each language, where the game has 2 languages (0 English, 1 Deutsch), so the text "
                 "past them never shows"}},
        {"", 1, {}},
        {"",
         3,
         {past + "3 texts, one for each language, where the game has 1 language (0 English), so the texts past them "
                 "never show"}},
    };
    for (const auto& [languages, count, says] : cases) {
        Game game;
        // Leaves the kind out of the project altogether when no languages are given. The game then
        // has its default, English alone, which the finding names.
        if (!languages.empty()) {
            game.kinds.Add({"languagesSettings", languages});
        }
        game.kinds.Add({"items", texts(count)});
        EXPECT_EQ(Check(game), says) << count << " texts";
    }
}

// A settings file that is no registry, and an event, are told of the lists of texts that they write; those that they
// leave out keep the framework's defaults, in English alone, and are not told.
TEST_F(QuietMistakesCheckTest, ATextOfASettingsFileOrAnEventPastOrShortOfTheLanguagesIsToldWhereTheFileWritesIt) {
    const std::string two =
        "<languagesSettings><_subarrays><data><0><_string><name><![CDATA[English]]></name></_string></0><1><_string>"
        "<name><![CDATA[Deutsch]]></name></_string></1></data></_subarrays></languagesSettings>";
    // The entries of a plain list of texts, without a name or a description, as a menu's title or
    // a dialogue's message keeps them.
    const auto texts = [](int count) {
        std::string entries;
        for (int i = 0; i < count; ++i) {
            entries += "<" + ToString(i) + "><![CDATA[Text " + ToString(i) + "]]></" + ToString(i) + ">";
        }
        return entries;
    };
    // The title's list opens at column 32 of the one line, which is the place of both findings
    // about the menu.
    const auto menu = [&](int count) {
        return "<mainMenu><menu><_stringarrays><title>" + texts(count) + "</title></_stringarrays></menu></mainMenu>";
    };
    const auto dialogue = [&](int count) {
        return Event(
            "\t\t\t<0>\n\t\t\t\t<_string>\n\t\t\t\t\t<_type><![CDATA[ShowDialogueStep]]></_type>\n"
            "\t\t\t\t</_string>\n\t\t\t\t<dialogue><_stringarrays><message>" +
            texts(count) + "</message></_stringarrays></dialogue>\n\t\t\t</0>\n");
    };
    // Shared by the menu and the event, as are the words for a missing text. Each case joins one
    // of them to the place and path of the file in which the mistake is.
    const std::string past =
        " holds 3 texts, one for each language, where the game has 2 languages (0 English, 1 "
        "Deutsch), so the text past them never shows";
    const std::string short_ = " has no text in Deutsch, which shows that of English";
    const std::string inMenu = "[warning] data/mainMenu.xml:1:32: mainMenu: menu.title";
    const std::string inEvent =
        "[warning] events/talk.xml:8:30: the event \"talk\" (events/talk.xml): "
        "step[0].dialogue.message";
    struct Case {
        std::string mainMenu, event;
        List<std::string> says;
    };
    // The mistake is in one of the two files at a time, while the other has its two texts and
    // stays quiet. The second case writes no texts at all, neither in the menu nor in the event,
    // and has to give nothing, since the default texts aren't something the file says.
    const Case cases[] = {
        {menu(2), dialogue(2), {}},
        {"<mainMenu><menu></menu></mainMenu>", Event(Wait(0, -1)), {}},
        {menu(3), dialogue(2), {inMenu + past}},
        {menu(1), dialogue(2), {inMenu + short_}},
        {menu(2), dialogue(3), {inEvent + past}},
        {menu(2), dialogue(1), {inEvent + short_}},
    };
    for (const auto& [mainMenu, event, says] : cases) {
        Game game;
        game.kinds = {{"languagesSettings", two}, {"mainMenu", mainMenu}};
        game.event = event;
        EXPECT_EQ(Check(game), says) << mainMenu << "\n" << event;
    }
}

// A scene named in the settings or a registry's entry is read as written, and loads only if game.json has it.
TEST_F(QuietMistakesCheckTest, ASceneNamedBySettingsThatTheGameDoesNotHaveIsToldWithTheNearest) {
    // Writes one text under a key. The way in which the key is nested around it is left to the
    // case, as it differs from kind to kind.
    const auto text = [](const std::string& key, const std::string& value) {
        return "<_string><" + key + "><![CDATA[" + value + "]]></" + key + "></_string>";
    };
    // What the check says of a scene that the game lacks, named at `where` by what goes there.
    const auto lacking = [](const std::string& where, const std::string& what, const std::string& scene,
                            const std::string& nearest) {
        // The suggestion is added only where a near name is given. The list of scenes closes the
        // message in each case, and holds the one scene that game.json lists.
        return "[warning] " + where + ": " + what + " goes to the scene \"" + scene +
               "\", which the game does not have, so it loads none" +
               (nearest.empty() ? "" : "; did you mean \"" + nearest + "\"?") +
               " (its scenes: first; a scene is named after its file, as game.json lists it)";
    };
    struct Case {
        std::string key, file;
        List<std::string> says;
    };
    // Each case tries another setting that names a scene. "First" differs from the scene in one
    // capital and "frist" and "firts" in two swapped letters, and these get a suggestion. "title"
    // is near nothing, and "first.scene" gets no suggestion either. An empty name isn't told here,
    // and neither is one that is marked as a variable's key.
    const Case cases[] = {
        {"mainMenu", "<mainMenu>" + text("newGameScene", "first") + text("mainMenuScene", "") + "</mainMenu>", {}},
        {"mainMenu",
         "<mainMenu>" + text("newGameScene", "First") + "</mainMenu>",
         {lacking("data/mainMenu.xml:1:20", "newGameScene: a new game", "First", "first")}},
        {"mainMenu",
         "<mainMenu>" + text("mainMenuScene", "title") + "</mainMenu>",
         {lacking("data/mainMenu.xml:1:20", "mainMenuScene: the way back to the main menu", "title", "")}},
        {"gameSettings",
         "<gameSettings><gameOver>" + text("scene", "frist") + "</gameOver></gameSettings>",
         {lacking("data/gameSettings.xml:1:34", "gameOver.scene: the game over", "frist", "first")}},
        {"saveGameMenu",
         "<saveGameMenu>" + text("saveSceneName", "first.scene") + "</saveGameMenu>",
         {lacking("data/saveGameMenu.xml:1:24", "saveSceneName: a loaded game", "first.scene", "")}},
        {"teleports",
         "<teleports><_subarrays><data><0><_subarrays><target><0>" + text("sceneName", "firts") +
             "</0></target></_subarrays></0></data></_subarrays></teleports>",
         {lacking("data/teleports.xml:1:65", "data[0].target[0].sceneName: the scene target", "firts", "first")}},
        // A target that names a game variable holds the variable's key.
        {"teleports",
         "<teleports><_subarrays><data><0><_subarrays><target><0><_bool isVar=\"True\" />" +
             text("sceneName", "where") + "</0></target></_subarrays></0></data></_subarrays></teleports>",
         {}},
    };
    for (const auto& [key, file, says] : cases) {
        Game game;
        game.kinds = {{key, file}};
        EXPECT_EQ(Check(game), says) << file;
    }
}

// An area without a collider is never entered, an interaction that waits to be touched there never starts (where its
// scene writes its start type; one left as its class has it may be started only by others), a spawner's entry past its
// quantity list gets a quantity of 0, and a battle whose entries are of the player's own faction finds no enemy: each
// is told at its place. An arena that combatants near it join may find its enemy among them, and one that fights all of
// its entries fights those of the player's faction beside the others, and one that an event's battle start brings
// combatants into may find its enemy among those, unless it starts by itself, as it then brings no one in.
TEST_F(QuietMistakesCheckTest, AnAreaOrAnEntryThatPlayCanNeverUseIsToldAtItsPlace) {
    struct Case {
        std::string component;
        List<std::string> found;
        /// The game's event, where it matters.
        std::string event = Event(Wait(0, -1));
    };
    // An event whose two actors are the object that starts it, and whose battle start brings in its second actor, or
    // no one.
    const auto startBattle = [](bool joins) {
        // The actor 1 is the one brought into the battle. Without this record the event still
        // starts a battle but adds nobody to it.
        const std::string join = joins ? "\t\t\t\t<_subarrays>\n\t\t\t\t\t<join>\n\t\t\t\t\t\t<0 aID=\"1\" >\n"
                                         "\t\t\t\t\t\t</0>\n\t\t\t\t\t</join>\n\t\t\t\t</_subarrays>\n"
                                       : "";
        const std::string actor = "\t\t\t\t<_bool isEventObject=\"True\" />\n";
        // Both actors are written in either case, so that actor 1 exists when it is asked to join
        // and its number isn't told as one that the event lacks.
        return "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<actor>\n\t\t\t<0>\n" + actor +
               "\t\t\t</0>\n\t\t\t<1>\n" + actor +
               "\t\t\t</1>\n\t\t</actor>\n\t\t<step>\n\t\t\t<0>\n\t\t\t\t<_string>\n"
               "\t\t\t\t\t<_type><![CDATA[StartBattleStep]]></_type>\n\t\t\t\t</_string>\n" +
               join + "\t\t\t</0>\n\t\t</step>\n\t</_subarrays>\n</event>\n";
    };
    const std::string W = "[warning] scenes/first.scene:2:";
    const std::string spawner = ": the combatant spawner \"Placed\" has ";
    const std::string ownFaction = " is of the player's own faction 0 \"Player\"";
    // Entry 0 is an enemy and entry 1 is of the player's faction. The battle fights one entry, so
    // whether it finds an enemy depends on which one is chosen. The text is used in several cases,
    // which differ only in the event.
    const std::string oneOfTwo = R"({"class": "BattleComponent", "combatant": [{"factionID": 1}, {"factionID": 0}]})";
    // The place is the faction's number in the second entry, at column 183. The same finding is
    // expected wherever nothing else could bring an enemy into the battle.
    const std::string oneOfTwoFound = W +
                                      "183: \"Placed\", BattleComponent.combatant[1].factionID: the battle \"Placed\" "
                                      "fights one of its entries, and its entry 1 (\"Default Group\")" +
                                      ownFaction +
                                      ": where that one is chosen, it finds no enemy and does not begin; give the "
                                      "entry an enemy faction";
    // A spawner's quantities belong to its entries by position: for three entries and a list of
    // one number, entries 1 and 2 have none, and the finding points at the first of them. A
    // quantity written as 0 is taken as meant. For the battles, the cases change one circumstance
    // at a time: who joins, whether it starts by itself, whether all entries fight and whether
    // others nearby may join. Where the faction isn't written, the finding points at the entry
    // itself.
    const List<Case> cases = {
        {R"({"class": "CombatantSpawner", "combatant": [{}, {}], "quantity": [1, 0]})", {}},
        {R"({"class": "CombatantSpawner", "combatant": [{}, {}]})",
         {W + "156: \"Placed\", CombatantSpawner.combatant[1]" + spawner +
          "2 entries and 1 value in its quantity list, so entry 1 (\"Default Group\") gets a quantity of 0, and no "
          "start of the spawner spawns it; write a quantity for each entry"}},
        {R"({"class": "CombatantSpawner", "combatant": [{}, {}, {}], "quantity": [2]})",
         {W + "156: \"Placed\", CombatantSpawner.combatant[1]" + spawner +
          "3 entries and 1 value in its quantity list, so entries 1 (\"Default Group\") to 2 get a quantity of 0, "
          "and no start of the spawner spawns them; write a quantity for each entry"}},
        {R"({"class": "AreaComponent"})",
         {W + "108: \"Placed\", AreaComponent: the area \"Placed\" can never be entered, since neither its object "
              "nor any of its children has a collider that anything could enter; give its object a collider that is "
              "a trigger"}},
        {R"({"class": "AreaComponent"}, {"class": "BoxCollider", "isTrigger": true})", {}},
        {R"({"class": "ItemCollector", "startType": 8})",
         {W + "148: \"Placed\", ItemCollector.startType: the interaction \"Placed\" (ItemCollector) can never start "
              "by CollisionEnter, since neither its object nor any of its children has a collider that anything could "
              "touch or enter; give its object a collider"}},
        {R"({"class": "ItemCollector", "startType": 2}, {"class": "BoxCollider", "isTrigger": true})", {}},
        {R"({"class": "ItemCollector", "startType": 0})", {}},
        {R"({"class": "BattleComponent", "combatant": [{"factionID": 1}]})", {}},
        {R"({"class": "BattleComponent"})", {}},
        {oneOfTwo, {oneOfTwoFound}},
        {oneOfTwo, {}, startBattle(true)},
        {R"({"class": "BattleComponent", "combatant": [{"factionID": 1}, {"factionID": 0}], "startType": 0})",
         {oneOfTwoFound},
         startBattle(true)},
        {oneOfTwo, {oneOfTwoFound}, startBattle(false)},
        {R"({"class": "BattleComponent", "allGroups": true, "combatant": [{"factionID": 1}, {"factionID": 0}]})", {}},
        {R"({"class": "BattleComponent", "allGroups": true, "combatant": [{"factionID": 0}, {"factionID": 0}]})",
         {W +
          "184: \"Placed\", BattleComponent.combatant[0].factionID: the battle \"Placed\" fights all of its "
          "entries, and its entry 0 (\"Default Group\")" +
          ownFaction + ", as all of them are: it finds no enemy and does not begin; give an entry an enemy faction"}},
        {R"({"class": "BattleComponent", "combatant": [{"id": 0}]})",
         {W +
          "151: \"Placed\", BattleComponent.combatant[0]: the battle \"Placed\" fights one of its entries, and "
          "its entry 0 (\"Default Group\")" +
          ownFaction +
          ": where that one is chosen, it finds no enemy and does not begin; give the entry an enemy "
          "faction"}},
        {R"({"class": "BattleComponent", "useDefaultAutoJoin": false, "autoJoin": {"autoJoin": true},
             "combatant": [{"factionID": 0}]})",
         {}},
    };
    for (const Case& test : cases) {
        Game game;
        // The component's text may hold two components, as the area with its collider does, since
        // it is placed inside the list of them.
        game.objects = R"(, {"name": "Placed", "components": [)" + test.component + "]}";
        game.event = test.event;
        // Both the component and the event are printed on a failure, because several cases have
        // the same component and differ in the event alone.
        EXPECT_EQ(Check(game), test.found) << test.component << "\n" << test.event;
    }
}

}  // namespace
}  // namespace QarnFramework
