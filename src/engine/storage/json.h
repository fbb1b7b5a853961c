#pragma once

namespace Engine {

/// A value of a JSON document that cannot be used, and where it stands in the document: "objects[2].layer".
class JsonError : public Error {
public:
    JsonError(std::string location, std::string reason);

    const std::string& Location() const { return location; }
    const std::string& Reason() const { return reason; }

private:
    std::string location;
    std::string reason;
};

/// What a document holds that reads, but most likely not as its author meant it, and where it stands as an editor shows
/// it: line and column from 1, the column in characters.
struct JsonWarning {
    int line = 1;
    int column = 1;
    std::string reason;
};

/// A value in a JSON document that knows where it stands. Reading it as something it is not throws an error like
/// "objects[2].layer: expected a whole number".
class Json {
public:
    /// Comments are allowed. The members named by `skippedKeys`, wherever they stand, are read past and left out. A key
    /// given again in one object is one member, in the first one's place with the last one's value, and `warn` is told
    /// of each repeat, in the order of the text, once the whole text reads.
    static Json Parse(std::string_view text, std::span<const std::string_view> skippedKeys = {},
                      const std::function<void(const JsonWarning&)>& warn = {});

    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    /// A text without its quotes; anything else as it is written.
    std::string Spelling() const;

    std::vector<Json> Items() const;
    /// In the order of the document.
    std::vector<std::pair<std::string, Json>> Members() const;
    /// Each member in the order of the document, without making a list of them; finding each by its key would take time
    /// in the square of an object's members.
    void EachMember(FunctionRef<void(const std::string& key, const Json& value)> visit) const;
    std::optional<Json> Find(const std::string& key) const;
    Json At(const std::string& key) const;
    /// Throws for any other key, which is most likely misspelt.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// These leave `target` alone when the key is missing.
    void Read(const std::string& key, bool& target) const;
    void Read(const std::string& key, int& target) const;
    void Read(const std::string& key, float& target) const;
    void Read(const std::string& key, std::string& target) const;

    /// Where the value stands in the document, like "objects[2].layer"; empty for the whole document.
    const std::string& Location() const;
    [[noreturn]] void Fail(const std::string& reason) const;
    /// Runs `work`, and adds this value's place to what it throws, unless that is placed already.
    void Blame(FunctionRef<void()> work) const;

private:
    Json(std::shared_ptr<const void> node, const void* document);

    void Expect(bool holds, const char* expected) const;
    [[noreturn]] void FailAsNoNumber(const char* expected) const;
    [[noreturn]] void FailAsNoFlag() const;
    Json Member(const void* member) const;

    /// Shares ownership of the whole document.
    std::shared_ptr<const void> node;
    /// Which `node` keeps.
    const void* document;
    /// Told only when a message needs it: a document is mostly read without one, and telling it for each value took a
    /// sixth of the read of a modelling tool's export.
    mutable std::optional<std::string> location;
};

}  // namespace Engine
