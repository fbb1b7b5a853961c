#pragma once

namespace QarnFramework {

/// A game's own static functions that store, read, test and delete texts. They are looked up by name when first
/// needed; the first argument of each is the key under which a text is kept.
class CustomStorage {
public:
    /// Looks the four functions up once; `key` is a value of the kind that they take as their first argument.
    void Find(const std::string& className, const std::string& saveName, const std::string& loadName,
              const std::string& existsName, const std::string& deleteName, const Value& key);

    // A function that the class does not have does nothing and reads as nothing. What it throws passes on.
    void Save(const Value& key, const std::string& text);
    /// Nothing when the function gives anything but a text.
    std::optional<std::string> Load(const Value& key);
    /// Only a true from the function counts.
    bool Exists(const Value& key);
    void Delete(const Value& key);

private:
    bool searched = false;
    const MethodInfo* save = nullptr;
    const MethodInfo* load = nullptr;
    const MethodInfo* exists = nullptr;
    const MethodInfo* remove = nullptr;
};

}  // namespace QarnFramework
