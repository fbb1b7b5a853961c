#pragma once

#include "framework/core/data_type.h"
#include "framework/core/fwd.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/settings_kinds.h"

namespace QarnFramework {

/// A kind of settings, by its place in the order of loading.
enum class SettingsKind : int {
#define QARN_KIND_NAME(Class, Accessor, Type) Class,
    QARN_SETTINGS_KINDS(QARN_KIND_NAME)
#undef QARN_KIND_NAME
};

inline constexpr int kSettingsKindCount = 0
#define QARN_KIND_COUNT(Class, Accessor, Type) +1
    QARN_SETTINGS_KINDS(QARN_KIND_COUNT)
#undef QARN_KIND_COUNT
    ;

/// The class of a kind of settings.
const ClassInfo& SettingsClassOf(SettingsKind kind);
/// The kind of entries that a kind of settings lists; `None` for a single settings file.
QarnDataType DataTypeOf(SettingsKind kind);

/// An entry, or with `index2` a sub-entry, that changed places with its neighbour.
struct DataMoveInformation {
    bool down = false;
    int index = -1;
    int index2 = -1;
};

/// The list edits since the project was loaded, for the tool that made them.
struct ChangeLog {
    List<std::pair<QarnDataType, int>> addList;
    List<std::pair<QarnDataType, std::pair<int, int>>> removeList;
    List<std::pair<QarnDataType, DataMoveInformation>> moveList;
};

/// Owns the settings objects of the loaded project.
class DataHandler : public Managed {
    QARN_DECLARE(DataHandler);

public:
    /// The kind of entries that a settings class lists; `None` for a single settings file or another class.
    static QarnDataType DataTypeOf(const ClassInfo& settingsClass);

    /// The one data handler: made with `project` when there is none, otherwise given `project` to load unless it has
    /// it already. Nothing is loaded when it is made.
    static Ref<DataHandler> Initialize(Ref<QarnProjectAsset> project);
    /// None before `Initialize`.
    static Ref<DataHandler> Instance();

    /// A second one says so and stays apart.
    explicit DataHandler(Ref<QarnProjectAsset> project);

    Ref<QarnProjectAsset> ProjectAsset() const { return projectAsset; }
    /// Loads the asset unless it is the current one.
    void SetProjectAsset(Ref<QarnProjectAsset> project);
    /// Loads the asset in any case.
    void SetProject(Ref<QarnProjectAsset> project);
    void LoadData() { LoadProject(projectAsset); }
    /// Makes every settings object anew. Without a project it warns and keeps the old ones.
    void LoadProject(Ref<QarnProjectAsset> project);

    /// In the order of loading.
    const List<Ref<CoreSettings>>& All() const { return settings; }
    /// None for a kind that has not been loaded yet.
    Ref<CoreSettings> Get(SettingsKind kind) const { return settings.GetOr(static_cast<int>(kind)); }
    Ref<CoreSettings> Get(QarnDataType type) const;

    template <class T>
    Ref<T> Get() const {
        return OfType<T>(settings).GetOr(0);
    }

    // Services for an editor. In a game they give nothing.
    DataFileMap GetSaveData(bool encrypt) const;
    DataFileMap GetLoadData() const;
    void GetGameVariables(List<std::string>& names) const;
    /// The keys of `newFiles` whose file is new or differs.
    static List<std::string> GetFileDifferences(const DataFileMap& oldFiles, const DataFileMap& newFiles);
    ChangeLog& Changes() { return changes; }

    /// The files of the project that its load may ask for, in the project's order: the first under each key, each file
    /// once, by itself or by its path, and no more files than there are kinds. A kind reads the first file under its
    /// key alone and a file past the keys is no kind's, so a project that lists one file under many keys costs the
    /// reading of one, and one that lists many files under keys that no kind has the reading of a file for each kind
    /// at most. The kinds' keys are known only from their objects, which a load makes in turn, so the files are not
    /// chosen by them; a file past the count is read where it is asked for.
    static List<Ref<QarnDataFile>> FilesToReadAhead(const QarnProjectAsset& project);

private:
    void ReportKeysAndFiles(Ref<QarnProjectAsset> project) const;

    Ref<QarnProjectAsset> projectAsset;
    List<Ref<CoreSettings>> settings;
    ChangeLog changes;
};

}  // namespace QarnFramework
