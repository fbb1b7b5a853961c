#pragma once

#include <set>
#include <unordered_set>

#include "engine/assets/storage_hooks.h"
#include "framework/core/data/data_table.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The engine assets that the text of one data file refers to by index. An entry may be empty.
class AssetLookUp : public Managed {
    QARN_DECLARE(AssetLookUp);

public:
    List<Ref<Texture>> textures;
    List<Ref<AudioClip>> audioClips;
    List<Ref<WorldObject>> worldObjects;
    List<Ref<GUISkin>> guiSkins;
    List<Ref<Material>> materials;
    List<Ref<Font>> fonts;
    List<Ref<QarnEventAsset>> eventAssets;
    List<Ref<EngineObject>> generalAssets;

    /// Appends to the list of that kind, also when the asset is already in it, and gives its index.
    int Add(DataKind kind, Ref<Managed> asset);
    /// None for an index that the list does not have.
    Ref<Managed> Get(DataKind kind, int index);
    /// How many entries the list of that kind has, null ones included.
    int Count(DataKind kind) const;

    int AddTexture(Ref<Texture> asset);
    int AddAudioClip(Ref<AudioClip> asset);
    int AddWorldObject(Ref<WorldObject> asset);
    int AddGUISkin(Ref<GUISkin> asset);
    int AddMaterial(Ref<Material> asset);
    int AddFont(Ref<Font> asset);
    int AddEventAsset(Ref<QarnEventAsset> asset);
    int AddGeneralAsset(Ref<EngineObject> asset);

    Ref<Texture> GetTexture(int index);
    Ref<AudioClip> GetAudioClip(int index);
    Ref<WorldObject> GetWorldObject(int index);
    Ref<GUISkin> GetGUISkin(int index);
    Ref<Material> GetMaterial(int index);
    Ref<Font> GetFont(int index);
    Ref<QarnEventAsset> GetEventAsset(int index);
    Ref<EngineObject> GetGeneralAsset(int index);

    bool CompareTo(Ref<AssetLookUp> other) const;
};

/// A `DataObject` at rest: its text, possibly enciphered, and the assets that the text refers to.
///
/// In a game folder it is the path of its text; a file of the same path plus ".json" may give its look-up and say
/// that the text is enciphered.
class QarnDataFile : public Managed, public virtual Engine::IFileContent {
    QARN_DECLARE(QarnDataFile);

public:
    std::string name;
    std::string xmlData;
    Ref<AssetLookUp> lookUp = Make<AssetLookUp>();
    bool encrypted = false;

    QarnDataFile() = default;
    QarnDataFile(std::string name, bool encrypted) : name(std::move(name)), encrypted(encrypted) {}

    bool IsEmpty() const { return xmlData.empty(); }
    Ref<AssetLookUp> LookUp() const { return lookUp; }

    /// The plain text. Throws when it cannot be deciphered.
    std::string GetXML() const;
    void SetXML(std::string text);

    /// Reads the text on the first call; all callers share the result. A damaged text gives what could be read.
    Ref<DataObject> ToDataObject();
    /// The same; the read that meets a cut or damaged text logs it, with `label` as the file's name.
    Ref<DataObject> ToDataObjectNamed(const std::string& label);
    /// Whether `ToDataObject` has read the text.
    bool IsRead() const { return !dataObject.IsNull(); }
    /// Whether `ToDataObject` met a cut or damaged text.
    bool IsDamaged() const { return damage.has_value(); }
    /// Whether it met damage, or a closing tag after which it read each object one level off.
    bool IsReadOutOfStep() const { return damage.has_value() || outOfStep.has_value(); }
    /// After `ToDataObject` of a damaged text: where the damage is and what it is, as `Place` gives it.
    std::string DamagePlace() const;

    /// How messages name the file: its path in the game folder, or its name when it was not read from a folder.
    const std::string& Origin() const { return origin.empty() ? name : origin; }
    void SetOrigin(std::string path) { origin = std::move(path); }
    /// "data/items.xml:112:9" for a byte offset into the plain text. See `DataFilePlaces` for many.
    std::string Place(std::ptrdiff_t offset) const;
    /// The place of the first occurrence of `part` in the plain text; the file alone when there is none.
    std::string PlaceOf(std::string_view part) const;
    /// The plain text, or "" when it cannot be deciphered.
    std::string PlainText() const;
    /// True the first time for each cause, so that a file tells of each of its faults once.
    bool TellOnce(const std::string& cause);
    /// Whether the object whose tag starts at `offset` was ended by a closing tag of another name, whose warning names
    /// both; that is all there is to say of a misspelt opening tag.
    bool EndedByAnotherName(std::ptrdiff_t offset) const;

    bool CompareTo(Ref<QarnDataFile> other) const;

    /// A read of the text made ahead, which the next `ToDataObject` takes if the file has no tree by then; none
    /// forgets it. Its owner keeps it until it is taken or forgotten.
    void ReadAheadBy(ReadAhead* read) { readAhead = read; }

    void ReadFile(const Engine::AssetFile& file) override;

private:
    Ref<DataObject> Read(bool damageToldByCaller);
    void WarnOfMismatches(const std::vector<XMLFault>& mismatches);
    void WarnOfMalformedText() const;

    Ref<DataObject> dataObject;
    std::optional<XMLFault> damage;
    std::optional<XMLFault> outOfStep;
    std::string origin;
    std::set<std::string, std::less<>> told;
    std::unordered_set<std::ptrdiff_t> endedByAnotherName;
    ReadAhead* readAhead = nullptr;
};

/// `QarnDataFile::Place` for any number of offsets into one file: the plain text is read once, and so are the starts
/// of its lines, so that a place costs a search and the count of the characters before it on its line, from the line's
/// start or from the last mark before it on a long line.
class DataFilePlaces {
public:
    explicit DataFilePlaces(const QarnDataFile& file);

    /// The line and the column of a byte offset into the plain text, each from 1.
    struct LineColumn {
        int line = 1;
        int column = 1;
    };
    LineColumn At(std::ptrdiff_t offset) const;
    /// "data/items.xml:112:9".
    std::string Of(std::ptrdiff_t offset) const;

private:
    /// A byte of a long line that starts a character, and the column at which it stands.
    struct Mark {
        std::size_t offset = 0;
        int column = 1;
    };

    void MarkLongLines();

    std::string origin;
    std::string text;
    /// Of every line but the first, which starts at 0.
    std::vector<std::size_t> lineStarts;
    /// In the order of the text.
    std::vector<Mark> marks;
};

/// The place in a file where a path and a key lead, as `TextLocator` finds it and `DataFilePlaces` tells it, for any
/// number of them: the text is read and its tags found once.
class DataFileKeyPlaces {
public:
    explicit DataFileKeyPlaces(const QarnDataFile& file);
    DataFileKeyPlaces(const DataFileKeyPlaces&) = delete;
    DataFileKeyPlaces& operator=(const DataFileKeyPlaces&) = delete;

    bool HasText() const { return !text.empty(); }
    /// "data/items.xml:112:9".
    std::string Of(const List<DataPathStep>& path, std::string_view key);

private:
    std::string text;
    /// Looks into `text`.
    TextLocator locator;
    DataFilePlaces places;
};

}  // namespace QarnFramework
