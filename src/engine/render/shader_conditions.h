#pragma once

namespace Engine {

/// Which lines of a shader's text the graphics driver's preprocessor keeps, as far as the text itself tells. Its
/// conditions are gone through in turn, each with what the lines kept before it have defined and taken back: a name
/// that the text has not defined is not defined, but for the driver's own (`GL_ES`, `__VERSION__`, and the names that
/// begin with `GL_` or `__`, which tell of its extensions). A condition is told where its words, once the macros
/// without arguments that the text has defined are put in the place of their names, are whole numbers, operators and
/// `defined`; one that cannot be told leaves its lines unknown, and what they define or take back unknown too.
class ShaderConditions {
public:
    enum class Lines { Kept, LeftOut, Unknown };

    /// `work` is the most steps that telling the conditions may take, all together: a condition past it is unknown.
    explicit ShaderConditions(std::size_t work);

    /// Goes through a directive: its name (`if`, `define`, `endif`, ...) and the words after the name on its line.
    void Directive(std::string_view name, std::span<const std::string_view> words);

    /// What the driver does with the lines from here to the next directive, and with a definition among them.
    Lines Here() const;

private:
    enum class Truth { No, Yes, Unknown };

    struct Name {
        enum class Kind { Defined, Undefined, Unknown } kind = Kind::Undefined;
        bool called = false;
        std::vector<std::string_view> body;
    };

    /// A condition's branch that is open, and whether an earlier branch of its condition was taken.
    struct Group {
        Lines branch = Lines::Kept;
        Truth taken = Truth::No;
    };

    const Name& Find(std::string_view name) const;
    Truth Test(std::span<const std::string_view> words);
    /// The words of a condition with `defined` told and the names of macros without arguments expanded, or none where
    /// a name's definition is unknown or has arguments.
    std::optional<std::vector<std::string>> Expanded(std::span<const std::string_view> words);
    bool Expand(std::string_view word, std::vector<std::string_view>& expanding, std::vector<std::string>& out);
    void Open(Truth truth);
    void Push(Group group);
    Group Pop();
    void Change(std::string_view name, std::span<const std::string_view> words);

    std::unordered_map<std::string_view, Name> names;
    std::vector<Group> groups;
    /// The groups open in each kind of branch, by `Lines`.
    std::array<int, EnumCount<Lines>()> branches{};
    std::size_t work;
};

}  // namespace Engine
