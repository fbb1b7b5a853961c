#pragma once

#include "engine/storage/files.h"
#include "framework/game/saves/saves_enums.h"

namespace QarnFramework {

/// Keeps texts under names, in the preference store or as files of one folder. Writing replaces a text as a whole
/// or not at all: a failure throws and leaves what was stored before.
class SaveStore {
public:
    /// `kind` is the preference store or one of the two file kinds; `folder` lies below the kind's base folder.
    /// `folderSetting` and `nameSetting` say where the folder and the names came from, for a path that is refused.
    SaveStore(SaveGameType kind, const std::string& folder, std::string folderSetting, std::string nameSetting);

    /// The base folder of a file kind and the folder below it, with a closing slash; "" for the other kinds. A folder
    /// that leads out of the base is refused with an error that names the setting.
    static std::string FolderPath(SaveGameType kind, const std::string& folder, std::string_view setting);
    /// On a platform without files everything goes to the preference store.
    static SaveGameType Effective(SaveGameType kind);

    // A name that would lead out of the folder throws.
    bool Exists(const std::string& name);
    std::string Read(const std::string& name);
    /// What `Read` gives, without copying a text that the preference store holds: a file is read into `buffer`. The
    /// view lasts until the store or the buffer next changes.
    std::string_view View(const std::string& name, Engine::Files::Bytes& buffer);
    void Write(const std::string& name, std::string_view text);
    /// The preference store keeps the deletion in memory until it is next saved.
    void Delete(const std::string& name);
    /// Removes what writes of the name that were cut short left in the folder; a write does so too.
    void RemoveTemporaries(const std::string& name);

private:
    static std::string BaseOf(SaveGameType kind);
    bool IsFile() const;
    std::string PathOf(const std::string& name) const;
    /// The folder, opened once for what follows, after the check of the name's path.
    Engine::Files::Folder Open(const std::string& name, bool create) const;

    SaveGameType kind;
    std::string base;
    std::string subfolder;
    std::string folder;
    std::string nameSetting;
};

}  // namespace QarnFramework
