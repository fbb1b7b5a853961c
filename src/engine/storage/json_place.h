#pragma once

namespace Engine {

/// Where a value that a location of `Json` names ("objects[2].components[0].layer") stands in a document's text.
struct JsonPlace {
    int line = 1;
    int column = 1;
    /// The location as a designer reads it: an object of a list that has a "name" is called by it (after the list's
    /// key, but for a scene's objects and their children, whose names follow each other after a slash), and one that
    /// has a "class" by that: "\"House/Door\", SceneChanger.target[0]", "axes \"Jump\", positive[0]".
    std::string shown;

    /// Nothing for a location that the text does not have, or a text that is not JSON.
    static std::optional<JsonPlace> Find(std::string_view text, const std::string& location);
    /// The place of each location, as `Find` gives it, from one walk of the text: finding each in turn walks the text
    /// up to it each time, and reads all of it.
    static std::vector<std::optional<JsonPlace>> FindAll(std::string_view text,
                                                         const std::vector<std::string>& locations);
};

}  // namespace Engine
