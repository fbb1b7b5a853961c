#include "framework/core/project/files_read_ahead.h"

#include <unordered_set>

#include "framework/core/data/data_file.h"
#include "framework/core/data/read_ahead.h"

namespace QarnFramework {

FilesReadAhead::FilesReadAhead(const List<Ref<QarnDataFile>>& wanted) {
    if (mostThreads < 1) {
        return;
    }
    std::unordered_set<const QarnDataFile*> taken;
    for (const Ref<QarnDataFile>& file : wanted) {
        if (file && ReadAhead::Suits(*file) && taken.insert(file.Get()).second) {
            files.Add(file);
        }
    }
    const int most = Threads();
    // All that the reads need is made before any file is pointed at its read or any thread starts: when memory runs
    // out part way, what was made goes with this and the files are read where they are asked for, as ever.
    for (const Ref<QarnDataFile>& file : files) {
        reads.push_back(std::make_unique<ReadAhead>(*file, most));
        reads.back()->TellAskedTo(&asked);
    }
    // Each file's first part, which reads on from its other parts and reads those that none has begun, and then the
    // others file by file, in the project's order. These wait for a file to be asked for, whose parts come first from
    // then on: before, they would keep the threads from the parts of the file that the load waits for.
    for (const std::unique_ptr<ReadAhead>& read : reads) {
        parts.emplace_back(read.get(), 0);
    }
    for (const std::unique_ptr<ReadAhead>& read : reads) {
        for (int part = 1; part < read->Parts(); ++part) {
            parts.emplace_back(read.get(), part);
        }
    }
    const int count = std::min(static_cast<int>(parts.size()), most);
    threads.reserve(count);
    for (std::size_t at = 0; at < reads.size(); ++at) {
        files[static_cast<int>(at)]->ReadAheadBy(reads[at].get());
    }
    try {
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([this] { ReadNext(); });
        }
    } catch (const std::exception&) {
        // Fewer threads read; without any, each file is read where it is asked for.
    }
}

int FilesReadAhead::Threads() {
    return std::min(static_cast<int>(std::thread::hardware_concurrency()), mostThreads);
}

FilesReadAhead::~FilesReadAhead() {
    next = parts.size();
    stopping = true;
    asked.Tell(nullptr);
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Ref<QarnDataFile>& file : files) {
        file->ReadAheadBy(nullptr);
    }
}

void FilesReadAhead::ReadNext() {
    for (;;) {
        if (ReadAhead* wanted = asked.last.load(); wanted && wanted->ReadWaitingRun()) {
            continue;
        }
        const std::size_t at = next++;
        if (at >= parts.size()) {
            return;
        }
        if (at >= reads.size()) {
            asked.any.wait(false);
            while (ReadAhead* wanted = asked.last.load()) {
                if (!wanted->ReadWaitingRun()) {
                    break;
                }
            }
            if (stopping) {
                return;
            }
        }
        parts[at].first->Read(parts[at].second);
    }
}

}  // namespace QarnFramework
