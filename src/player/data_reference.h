#pragma once

namespace Player {

/// The reference of what data files may say, as Markdown pages by their paths under the reference's folder: an index,
/// a page for each kind of settings and one for each family of steps. Every record class is described once, on the
/// first page that reaches it, with its stored keys, their kinds, defaults and what they refer to, and every
/// enumeration with the numbers of its names.
OrderedMap<std::string, std::string> DataReferencePages();

/// "page: Class.key" for each stored key that the reference gives no meaning yet.
List<std::string> KeysWithoutMeaning();

/// Writes the pages into `folder`, which it makes if need be.
void WriteDataReference(const std::string& folder);

}  // namespace Player
