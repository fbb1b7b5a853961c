#pragma once

#include <unordered_set>

#include "engine/scene/fwd.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/fwd.h"
#include "framework/core/startup/text_codes_check.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

class BaseNode;
class BaseRegistry;
struct NumbersShape;
class SceneText;

/// What a designer is told of a game that loads without a word and then plays to nothing: a start or a step's exit
/// past the steps of an event, a battle AI or a formula, a game variable read under a name that nothing in the game
/// sets, a grid cell outside its grid, a battle AI's grid move toward a target with no cells to move to, an item
/// collector of one item given several, an index of a scene's component, a model's or an event's past its registry, and
/// the settings that leave a feature with nothing to do (`SilentSettingsOf`). Each finding names the file and, where
/// the text has them, the line and column.
class QuietMistakesCheck {
public:
    QuietMistakesCheck();
    ~QuietMistakesCheck();
    QuietMistakesCheck(const QuietMistakesCheck&) = delete;
    QuietMistakesCheck& operator=(const QuietMistakesCheck&) = delete;

    /// The components of the scene that was loaded last, as they stand before the first frame.
    void Scene(int sceneIndex);
    /// The components of a model file, which the game may place in any scene.
    void Model(const Ref<Engine::WorldObject>& model, const std::string& file);
    /// An event as the check read it from its asset.
    void Event(const Ref<QarnEventAsset>& asset, BaseEvent& event);
    /// The project's settings; the project must be loaded.
    void Project();
    /// Once everything has been gathered.
    List<std::string> Findings() const;

    /// Where a record was met: a place to show, or a file and the path to the record in it.
    struct Where {
        Ref<QarnDataFile> file;
        const SceneText* scene = nullptr;
        Ref<Engine::Component> component;
        /// What the finding names besides the place: the entry or the event.
        std::string what;
        /// The event whose record this is, whose actors, waypoints, models and audio clips its steps use.
        BaseEvent* event = nullptr;
    };

    /// A game variable that is read: where, and under what name.
    struct Read {
        std::string name;
        std::string place;
        /// For a read in a component of a model file, or in one of a scene whose text does not hold it, which came
        /// from the model that the scene places: the component's class, the field and the name, by which the two are
        /// one read.
        std::string inComponent;
        bool inModel = false;
    };

private:
    void Walk(Managed& record, const Where& where, List<DataPathStep>& path, int depth,
              bool checksGameVariables = true);
    void Look(Managed& record, const Where& where, const List<DataPathStep>& path, bool checksGameVariables);
    /// A graph's start or a step's exit past the graph's steps, where the event, battle AI or formula (its `kind`)
    /// ends; each step is named by `nameOf` its index.
    void NoteEndsPastTheSteps(BaseNode& graph, const List<BaseNode*>& steps, const Where& where,
                              const List<DataPathStep>& at, const std::string& kind,
                              const std::function<std::string(int)>& nameOf);
    /// An entry of a registry called by the name of an earlier one.
    void NoteNamesGivenTwice(BaseRegistry& registry, const Where& where);
    /// A number in a field of an enumeration that names none of its values, which a data file can hold.
    void NoteUnnamedNumber(Managed& record, const FieldInfo& field, const Where& where, const List<DataPathStep>& path);
    /// A colour of a scene or a model whose parts are written from 0 to 255, or whose opacity is past 1.
    void NoteColourOfBytes(const Color& colour, const std::string& key, const Where& where,
                           const List<DataPathStep>& path);
    /// A data file's value of several numbers, a colour, a vector or a rectangle, written with another count of them
    /// than its type takes, and a colour's opacity past 1.
    void NoteNumbersOtherThanTaken(const NumbersShape& numbers, const std::string& key, const Where& where,
                                   const List<DataPathStep>& path);
    /// Each index in the record, or in what it holds, that refers to no entry of its registry.
    void CheckIndices(Managed& record, const Where& where);
    /// The words after a "#" in a text that are spelt nearly as a text code's family is named, and are none; the
    /// text is the key's, or its entry `index` where the key holds a list of texts.
    void NoteMisspeltCodes(const std::string& text, const Where& where, const List<DataPathStep>& path,
                           const std::string& key, int index = -1);
    void Mention(const std::string& text, bool namesAKey);
    void Note(const Where& where, const List<DataPathStep>& path, const std::string& key, const std::string& says);
    std::string PlaceOf(const Where& where, const List<DataPathStep>& path, const std::string& key);
    /// The file, line and column of the key, or of the record where the key is not written; none without a file.
    std::string FilePlaceOf(const Where& where, const List<DataPathStep>& path, const std::string& key);
    void AddRead(const std::string& name, const Where& where, const List<DataPathStep>& path, const std::string& key);

    List<std::string> found;
    /// The entries of the player's own faction of the battles that only others start, which find no enemy where that
    /// one fights alone. They are told unless an event's battle start brings in combatants of its own: which arena a
    /// step starts is known only in play, and those it brings may be the enemy. A battle that starts by itself brings
    /// in no one, and its entries are told at once.
    List<std::string> ownFactionEntries;
    bool battleStartsJoin = false;
    List<Read> reads;
    /// Every text of the game outside the places that read a variable, each once: a name among them may be set.
    std::unordered_set<std::string> mentioned;
    /// The texts that stand where a key is written, from which a misspelt name's meaning is offered, in the order
    /// first met, and the same texts to find whether one is among them.
    List<std::string> keys;
    std::unordered_set<std::string> keysMet;
    /// Texts of records that name a variable read, which are no mention of it.
    std::unordered_set<const Managed*> readKeys;
    /// The misspelt text codes with their places, told unless the project has a code of its own by that word.
    List<std::pair<MisspeltTextCode, std::string>> misspelt;
    std::unordered_set<std::string> ownCodes;
    /// The codes of known families written otherwise than they read, with their places, told unless a code of the
    /// project's own stands in what is written.
    List<std::pair<TextCodeSlip, std::string>> slips;
    List<std::string> ownCodeTexts;
    /// A file's text with what finds its records' places in it and their lines and columns, made once for all the
    /// places found in that file.
    struct LocatedText {
        Ref<QarnDataFile> file;
        std::string text;
        std::optional<TextLocator> locator;
        std::optional<DataFilePlaces> places;
    };
    std::unordered_map<const QarnDataFile*, LocatedText> located;
    LocatedText& TextOf(const Ref<QarnDataFile>& file);
    /// Each section's tag of the file whose name is none of the format's but is read as a section's.
    void NoteMisnamedSections(const Where& where);
};

}  // namespace QarnFramework
