#pragma once

namespace QarnFramework {

/// The memory of the trees that went is kept, up to a few megabytes, for the trees that follow. This gives it back, as
/// before a count of what one tree takes from the heap.
void FreeSpareDataBlocks();

}  // namespace QarnFramework
