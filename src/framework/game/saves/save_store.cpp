/*
 * Stores, reads and removes named texts, choosing between files and the preference store by the
 * kind given at construction. Each file operation goes through `Open`, which checks the name's
 * path and then opens the folder from its base and subfolder. For the `Custom` kind nothing
 * exists, reads give an empty text, and writes and deletions do nothing.
 */
#include "framework/game/saves/save_store.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"

namespace QarnFramework {

// In the initialisers `folder` is the parameter, the path below the base, while the member of that
// name keeps the joined path. A folder that is refused throws here, before there is a store to
// use.
SaveStore::SaveStore(SaveGameType kind, const std::string& folder, std::string folderSetting, std::string nameSetting)
    : kind(kind),
      base(BaseOf(kind)),
      subfolder(folder),
      folder(FolderPath(kind, folder, folderSetting)),
      nameSetting(std::move(nameSetting)) {}

// An empty result marks a kind that has no files; `FolderPath` tests for it and then gives an
// empty path without joining anything.
std::string SaveStore::BaseOf(SaveGameType kind) {
    if (kind == SaveGameType::FilePersistentDataPath) {
        return Engine::Folders::PersistentData();
    }
    return kind == SaveGameType::FileDataPath ? Engine::Folders::Data() : "";
}

std::string SaveStore::FolderPath(SaveGameType kind, const std::string& folder, std::string_view setting) {
    const std::string base = BaseOf(kind);
    return base.empty() ? "" : Engine::Files::JoinInside(base, folder, setting) + "/";
}

// The constructor takes its kind as given, so a caller that may run in a web player has to pass
// the kind through here first.
SaveGameType SaveStore::Effective(SaveGameType kind) {
    return Engine::Application::IsWebPlayer() ? SaveGameType::PreferenceStore : kind;
}

bool SaveStore::IsFile() const {
    return kind == SaveGameType::FilePersistentDataPath || kind == SaveGameType::FileDataPath;
}

std::string SaveStore::PathOf(const std::string& name) const {
    return Engine::Files::JoinInside(folder, name, nameSetting);
}

// A link that takes the folder's place after the check cannot lead what follows elsewhere.
Engine::Files::Folder SaveStore::Open(const std::string& name, bool create) const {
    // Called only for its check, which throws on a name that leads out of the folder; the path
    // itself is not needed, since the folder is opened by its parts.
    PathOf(name);
    return Engine::Files::Folder(base, subfolder, create);
}

bool SaveStore::Exists(const std::string& name) {
    if (IsFile()) {
        return Open(name, /*create=*/false).Exists(name);
    }
    return kind == SaveGameType::PreferenceStore && Engine::Preferences::HasKey(name);
}

std::string SaveStore::Read(const std::string& name) {
    if (IsFile()) {
        return Open(name, /*create=*/false).Read(name, Engine::Limits().saveFileBytes);
    }
    return kind == SaveGameType::PreferenceStore ? Engine::Preferences::GetString(name) : "";
}

// For a file the view points into `buffer`, so the caller has to keep the buffer alive as long as
// it uses the view. For a preference the buffer stays untouched and the view points at the stored
// string. A missing key gives an empty view, just as a stored empty text does.
std::string_view SaveStore::View(const std::string& name, Engine::Files::Bytes& buffer) {
    if (kind == SaveGameType::PreferenceStore) {
        const std::string* stored = Engine::Preferences::FindString(name);
        return stored ? std::string_view(*stored) : std::string_view();
    }
    if (!IsFile()) {
        return {};
    }
    buffer = Open(name, /*create=*/false).ReadBytes(name, Engine::Limits().saveFileBytes);
    return buffer.View();
}

// A file that `Read` would refuse is not written: it would take the place of a slot that can still be loaded. Nor is a
// text that would make the preferences too large to be read at the next start.
void SaveStore::Write(const std::string& name, std::string_view text) {
    if (IsFile()) {
        const std::size_t limit = Engine::Limits().saveFileBytes;
        // A text of exactly the limit passes, and one byte more is refused. The test comes before
        // `Open` is asked to create the folder, so a refused text leaves no new folder behind.
        if (text.size() > limit) {
            throw Error("it is " + ToString(static_cast<std::int64_t>(text.size())) + " bytes long, more than the " +
                        ToString(static_cast<std::int64_t>(limit)) + " bytes that a saved file may be read at");
        }
        Open(name, /*create=*/true).Write(name, text);
    } else if (kind == SaveGameType::PreferenceStore &&
               !Engine::Preferences::SetStringAndSave(name, std::string(text))) {
        throw Error("kept with the preferences, it would make them longer than the " +
                    ToString(static_cast<std::int64_t>(Engine::Limits().preferencesBytes)) +
                    " bytes that they may be read at");
    }
}

// Only files are written in a way that can leave something behind in a folder, so the other kinds
// have nothing to do here.
void SaveStore::RemoveTemporaries(const std::string& name) {
    if (IsFile()) {
        Open(name, /*create=*/false).RemoveTemporaries(name);
    }
}

void SaveStore::Delete(const std::string& name) {
    if (IsFile()) {
        Open(name, /*create=*/false).Delete(name);
    } else if (kind == SaveGameType::PreferenceStore) {
        Engine::Preferences::DeleteKey(name);
    }
}

}  // namespace QarnFramework
