#pragma once

namespace Engine {

/// A mistake told at the place in a file where it was made, with the files that led there. Whoever opens a file and
/// sees one come out adds itself to the way in, so that the message starts where the designer must look:
/// "data/abilities.xml.json:1:28: lookUp.audioClips[0]: sounds/hit.wav: there is no such file (by way of
/// data/abilities.xml, data/project.asset)".
class FileError : public Error {
public:
    /// `place` is the file's path as shown, with ":line:column" where they are known.
    FileError(std::string place, std::string reason);

    const std::string& Place() const { return place; }
    const std::string& Reason() const { return reason; }
    /// The same mistake, reached from one more file.
    FileError ReachedFrom(const std::string& path) const;

private:
    FileError(std::string place, std::string reason, List<std::string> way);

    static std::string Message(const std::string& place, const std::string& reason, const List<std::string>& way);

    std::string place;
    std::string reason;
    List<std::string> way;
};

}  // namespace Engine
