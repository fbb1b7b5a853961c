/*
 * Composes a mistake's message anew, from its place, reason and way, whenever one more file is
 * added to the way.
 */
#include "engine/storage/file_error.h"

namespace Engine {

FileError::FileError(std::string place, std::string reason) : FileError(std::move(place), std::move(reason), {}) {}

// The base is initialised before the members, so `Message` reads the parameters while they still
// hold their text.
FileError::FileError(std::string place, std::string reason, List<std::string> way)
    : Error(Message(place, reason, way)), place(std::move(place)), reason(std::move(reason)), way(std::move(way)) {}

FileError FileError::ReachedFrom(const std::string& path) const {
    List<std::string> longer = way;
    // Appended last, so the way runs from the file nearest the mistake outwards.
    longer.Add(path);
    return {place, reason, std::move(longer)};
}

std::string FileError::Message(const std::string& place, const std::string& reason, const List<std::string>& way) {
    std::string message = place + ": " + reason;
    if (!way.IsEmpty()) {
        message += " (by way of " + Text::Join(way, ", ") + ")";
    }
    return message;
}

}  // namespace Engine
