#pragma once

#include "framework/core/project/data_handler.h"
#include "support/engine_test.h"
#include "support/test_log.h"

/// A fresh engine and framework for each test, over a project that the test builds in memory:
///
///     TEST_F(ShopTest, SellingAddsTheMoney) {
///         SetData(SettingsKind::ItemsSettings, items);  // a record, or text in the data format
///         Start();                                      // the framework comes up as the starter brings it up
///         Step();                                       // one frame, in which the core ticks once
///     }
///
/// The engine plays; a test of an editor's view of a project calls `Edit` before `Start`. The framework and every
/// static state are forgotten when the test ends, and the test fails on any error that is logged and that it has not
/// taken out with `TestLog`.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    /// The data file of one kind of settings, as text in the data format. A later call for the same kind replaces it.
    void SetData(QarnFramework::SettingsKind kind, const std::string& xml);
    /// The same, written from what a record stores.
    void SetData(QarnFramework::SettingsKind kind, Ref<QarnFramework::BaseData> record);
    /// A file under any key, as it stands: enciphered, damaged or empty.
    void SetFile(const std::string& key, Ref<QarnFramework::QarnDataFile> file);
    /// The key under which a kind of settings finds its file.
    static std::string FileKey(QarnFramework::SettingsKind kind);

    /// As the authoring editor opens a project: no scene object, no ticks, no audio or saves.
    void Edit();
    /// Brings the framework up over the files set so far.
    void Start();
    /// Opens the game folder as the player opens it when it starts: the framework, its project and the engine of
    /// whatever ran before are forgotten first, so that a test that opens several games in turn sees each anew.
    void OpenGameAnew();
    /// The project that `Start` handed over.
    Ref<QarnFramework::QarnProjectAsset> Project() const { return project; }

    /// Decides the next random draws: 0 gives the lowest result of a range, 1 the highest.
    static void Draws(std::initializer_list<float> fractions);
    /// Steps frames while the input that the script describes arrives, until it is over: one command a line, after
    /// its frame ("3") or time ("+0.5s"), as in `PlayInput("0 down Space\n3 up Space")`.
    void PlayInput(const std::string& script);

    /// Frees what nothing reaches any more, and counts the live objects that are a `T`: after a test has dropped
    /// something, `EXPECT_EQ(LiveCount<Combatant>(), 0)` shows that nothing kept it.
    template <class T>
    static int LiveCount() {
        return LiveCount([](Managed* object) { return Is<T>(object); });
    }
    /// The same for the live objects that `matches`.
    static int LiveCount(FunctionRef<bool(Managed*)> matches);

private:
    OrderedMap<std::string, Ref<QarnFramework::QarnDataFile>> files;
    Ref<QarnFramework::QarnProjectAsset> project;
};
