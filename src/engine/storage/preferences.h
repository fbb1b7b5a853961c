#pragma once

/// Small values that outlast the run. A key holds one value; read as another kind, it gives the fallback.
namespace Engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
/// The text in the store itself, which lasts until the store next changes; null when the key holds no text.
const std::string* FindString(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes the changes to disk, and throws if it cannot. The engine saves too, once a second and when it stops.
/// Changes that would make the file longer than the store reads back at its next start (`Limits().preferencesBytes`)
/// are not written: the file keeps what it held, an error names it and both sizes, and false is returned, as it is
/// until the store changes again. Written, such a file would be set aside at the start, and every preference with it.
bool Save();

/// Sets the key and saves at once. Where that save is refused or fails, the key is given back what it held, so that
/// the store does not run ahead of its file: false when it was refused, and a failed write still throws.
bool SetIntAndSave(const std::string& key, int value);
bool SetFloatAndSave(const std::string& key, float value);
bool SetStringAndSave(const std::string& key, const std::string& value);

/// Replaces the values by those of the file. A damaged file is set aside under another name, with a warning.
void Open(const std::string& path);
/// Forgets the values and the file, without saving.
void Reset();

}  // namespace Engine::Preferences
