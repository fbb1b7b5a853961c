/*
 * Teaches and forgets texts and whole logs through the game's log handler, then checks titles,
 * contents, new marks, change notices, type lists and saves. A log is known through its texts, and
 * the handler also remembers which logs were ever added, even after they are forgotten. Changes
 * are collected and announced by FireChanged, so tests that count notices first clear what is
 * pending.
 */
#include "framework/journal/logs/log_handler.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/journal/logs/log.h"
#include "framework/settings/registries/log_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// The content equals the name, so joined contents read as a row of letters. The title is switched
// on just when one is given.
Ref<LogText> Text(const std::string& name, int logID, std::string title = {}) {
    auto text = Make<LogText>(name);
    text->logID = logID;
    text->text = {name};
    if (!title.empty()) {
        text->useTitle = true;
        text->title = {title};
    }
    return text;
}

/// A diary of three texts, the first and third of which retitle it, and a letter of one text, in a sub-type.
class LogHandlerTest : public FrameworkTest {
protected:
    // IDs are positions in these lists: log 0 is the diary with texts 0 to 2, log 1 the letter
    // with text 3. The handler is fetched after Start, from the game that is then running.
    void SetUp() override {
        auto types = Make<LogTypesSettings>();
        auto sub = Make<LogType>("Letters");
        sub->isSubType = true;
        sub->parentTypeID = 0;
        types->data = {Make<LogType>("Books"), sub};
        SetData(SettingsKind::LogTypesSettings, types);
        auto logs = Make<LogsSettings>();
        auto letter = Make<Log>("Letter");
        letter->logTypeID = 1;
        logs->data = {Make<Log>("Diary"), letter};
        SetData(SettingsKind::LogsSettings, logs);
        auto texts = Make<LogTextsSettings>();
        texts->data = {Text("a", 0, "Day one"), Text("b", 0), Text("c", 0, "Day three"), Text("d", 1)};
        SetData(SettingsKind::LogTextsSettings, texts);
        Start();
        handler = Qarn::Game()->Logs();
    }

    // Changes the shared settings, so a test can switch the rule halfway and affect just the
    // additions that follow.
    void UseMarkRule(MarkNewContentType type) {
        auto marks = Qarn::InventorySettings()->markNewContent;
        marks->ownLog = true;
        marks->log = Make<MarkNewContent>();
        marks->log->markType = type;
    }

    Ref<LogHandler> handler;
};

TEST_F(LogHandlerTest, TextsRetitleTheLogAndAppendOrReplaceItsContent) {
    handler->LearnText(0, false);
    // Text 1 is left out, so the diary is known but not complete.
    handler->LearnText(2, false);
    EXPECT_EQ(handler->GetLogTitle(0), "Day three");
    EXPECT_EQ(Qarn::Logs()->Get(0)->GetName(), "Day three");
    EXPECT_FALSE(handler->Knows(0, /*complete=*/true));
    // The content starts with a character of its own to show that GetLogContent appends to the
    // string it is given.
    std::string title, content = ">";
    handler->GetLogContent(0, title, content);
    EXPECT_EQ(title, "Day three");
    EXPECT_EQ(content, ">ac");

    // Inverted, the texts are read as c, a, so the title of a is the last to apply.
    Qarn::Logs()->Get(0)->invertTextOrder = true;
    EXPECT_EQ(handler->GetLogTitle(0), "Day one");
    // Text a now comes after c and replaces what was gathered, which leaves "a" instead of "ca".
    Qarn::LogTexts()->Get(0)->replaceTexts = true;
    content.clear();
    handler->GetLogContent(0, title, content);
    EXPECT_EQ(content, "a");

    handler->Learn(0, false);
    EXPECT_TRUE(handler->Knows(0, /*complete=*/true));
    // Nothing of the letter has been learnt, so the title falls back to the log's own name.
    EXPECT_EQ(handler->GetLogTitle(1), "Letter");
}

TEST_F(LogHandlerTest, ForgettingTheLastTextForgetsTheLogAndARelearnIsNoFirstAdd) {
    UseMarkRule(MarkNewContentType::FirstAdd);
    handler->LearnText(3, false);
    ASSERT_TRUE(handler->GetEntry(1)->IsNewContent());
    handler->GetEntry(1)->SetIsNewContent(false);
    handler->ForgetText(3, false);
    EXPECT_FALSE(handler->Knows(1, false));
    EXPECT_FALSE(handler->HasLogs());

    // The letter was added once before, and forgetting did not erase that, so under FirstAdd it
    // gets no mark. Under EachAdd, set below, the same step marks it.
    handler->LearnText(3, false);
    EXPECT_FALSE(handler->GetEntry(1)->IsNewContent());
    handler->Forget(1, false);
    UseMarkRule(MarkNewContentType::EachAdd);
    handler->Learn(1, false);
    EXPECT_TRUE(handler->GetEntry(1)->IsNewContent());
}

TEST_F(LogHandlerTest, ARepeatedTextChangesNothingWhileARepeatedLogStillAnnouncesAChange) {
    handler->Learn(0, false);
    // Announces the change from learning before the counter is attached, so that it is not
    // counted.
    handler->FireChanged();
    int raised = 0;
    Notify counter = Bind(handler, [&raised] { raised++; });
    handler->Changed() += counter;
    handler->LearnText(1, false);
    handler->FireChanged();
    EXPECT_EQ(raised, 0);
    handler->Learn(0, false);
    handler->FireChanged();
    EXPECT_EQ(raised, 1);
    // Learning the log again raised a change, but its texts are not stored twice.
    EXPECT_EQ(handler->GetEntry(0)->texts, (List<int>{0, 1, 2}));
    // The counter refers to a local variable, while the handler lives on after the test body, so
    // it has to be detached.
    handler->Changed() -= counter;
}

TEST_F(LogHandlerTest, EveryMenuQueryButTheListTestTakesUpAPendingChange) {
    // A change of a new mark only marks the lists stale; whichever query rebuilds them takes the change up, so a later
    // check finds nothing left to announce.
    handler->LearnText(0, false);
    handler->FireChanged();
    const List<std::function<void()>> queries = {
        [this] { handler->GetTypes(-1); },
        [this] { handler->HasType(false, 0, false); },
        [this] { handler->HasNewTypes(false, {0}); },
        [this] {
            List<Ref<LogEntry>> found;
            handler->GetLogsByType(false, 0, found);
        },
        [this] { handler->GetLogTitle(0); },
        [this] {
            std::string title, content;
            handler->GetLogContent(0, title, content);
        },
        [this] { handler->GetLogPortrait(0, 0); },
        [this] { handler->IsEmpty(); },
    };
    int raised = 0;
    Notify counter = Bind(handler, [&raised] { raised++; });
    handler->Changed() += counter;
    auto entry = handler->GetEntry(0);
    for (int i = 0; i < queries.Count(); ++i) {
        raised = 0;
        // Flipping the mark gives each round a fresh pending change, whatever state the round
        // before left.
        entry->SetIsNewContent(!entry->IsNewContent());
        queries[i]();
        handler->CheckDataChanged();
        handler->FireChanged();
        EXPECT_EQ(raised, 0) << "query " << i;
    }
    raised = 0;
    entry->SetIsNewContent(!entry->IsNewContent());
    handler->CheckLogType(false, 0, {0});
    handler->CheckDataChanged();
    handler->FireChanged();
    EXPECT_EQ(raised, 1) << "testing a given list leaves the change pending";
    handler->Changed() -= counter;
}

TEST_F(LogHandlerTest, TypesAreListedThroughTheTree) {
    handler->LearnText(3, false);
    // Only the letter is known, in type 1. -1 still lists its parent 0 as a top type, 0 lists the
    // children, and -2 gives the type of the log itself.
    EXPECT_EQ(handler->GetTypes(-1), List<int>{0});
    EXPECT_EQ(handler->GetTypes(0), List<int>{1});
    EXPECT_EQ(handler->GetTypes(-2), List<int>{1});
    EXPECT_TRUE(handler->HasType(/*checkParent=*/true, 0, false));
    EXPECT_FALSE(handler->HasType(/*checkParent=*/false, 0, false));
    EXPECT_FALSE(handler->HasNewTypes(true, {0, 1}));
    List<Ref<LogEntry>> found;
    handler->GetLogsByType(/*checkParent=*/true, 0, found);
    // Both calls match the letter, once through the parent and once directly, yet the shared list
    // must hold it a single time.
    handler->GetLogsByType(/*checkParent=*/false, 1, found);
    EXPECT_EQ(found.Count(), 1);
}

TEST_F(LogHandlerTest, SavesKeepEveryLogAndSkipWhatTheProjectLacks) {
    UseMarkRule(MarkNewContentType::FirstAdd);
    handler->LearnText(2, false);
    handler->Learn(1, false);
    // The letter has no entry any more but stays among the added logs, which is why the save
    // further down still lists {0, 1}.
    handler->Forget(1, false);
    auto saved = handler->SaveGame();
    // One key is no number and the other names no log of the project; loading has to pass over
    // both.
    saved->Set("x", Make<DataObject>());
    saved->Set("9", Make<DataObject>());

    handler->LoadGame(saved);
    EXPECT_EQ(handler->GetEntry(0)->texts, List<int>{2});
    EXPECT_TRUE(handler->GetEntry(0)->IsNewContent());
    EXPECT_FALSE(handler->Knows(1, false));
    EXPECT_EQ(handler->SaveGame()->GetOr("addedLogs", List<int>()), (List<int>{0, 1}));

    auto older = Make<DataObject>();
    // The older form is one flat list of texts. Each goes to the log it belongs to, in the order
    // of the list: 3 to the letter, 1 and 0 to the diary, and 7 is dropped because the project has
    // no such text. No marks or added logs come from it.
    older->Set("logTexts", List<int>{3, 1, 7, 0});
    handler->LoadGame(older);
    EXPECT_EQ(handler->GetEntry(0)->texts, (List<int>{1, 0}));
    EXPECT_EQ(handler->GetEntry(1)->texts, List<int>{3});
    EXPECT_FALSE(handler->GetEntry(0)->IsNewContent());
    EXPECT_TRUE(handler->SaveGame()->GetOr("addedLogs", List<int>()).IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
