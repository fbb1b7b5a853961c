#pragma once

#include <atomic>
#include <thread>

#include "framework/core/data/read_ahead.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The files of a project that have no tree yet, read on threads of their own while the kinds of settings are made and
/// read in turn: reading the texts is most of a load, and a project has many files. Each file takes its tree when it
/// is first asked for it, as if it read its text then, and waits for it if need be; a file whose read has not begun by
/// then is read where it is asked for. A long file is read in parts, each by any thread. The trees that no one asked
/// for go with this.
class FilesReadAhead {
public:
    static constexpr int kMostThreads = 8;
    /// The most threads that read besides the calling one; with none, each file is read when it is asked for.
    static inline int mostThreads = kMostThreads;
    /// The most threads that read besides the calling one, as many as the machine has at most.
    static int Threads();

    /// Reads `wanted`, the files that the load will ask for, each once.
    explicit FilesReadAhead(const List<Ref<QarnDataFile>>& wanted);
    FilesReadAhead(const FilesReadAhead&) = delete;
    FilesReadAhead& operator=(const FilesReadAhead&) = delete;
    /// Waits for the reads that have begun.
    ~FilesReadAhead();

private:
    /// On each reading thread: the next part that none has taken, until there are none.
    void ReadNext();

    List<Ref<QarnDataFile>> files;
    std::vector<std::unique_ptr<ReadAhead>> reads;
    /// Each read's parts, file by file in the project's order.
    std::vector<std::pair<ReadAhead*, int>> parts;
    std::atomic<std::size_t> next = 0;
    /// The read that was asked for last, whose parts come first.
    AskedReads asked;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace QarnFramework
