#include "framework/core/project/files_read_ahead.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/read_ahead.h"
#include "framework/core/project/project_asset.h"

namespace QarnFramework {

FilesReadAhead::FilesReadAhead(const QarnProjectAsset& project) {
    if (mostThreads < 1) {
        return;
    }
    for (const Ref<QarnDataFile>& file : project.data) {
        if (file && ReadAhead::Suits(*file) && !files.Contains(file)) {
            files.Add(file);
        }
    }
    const int count = std::min({files.Count(), static_cast<int>(std::thread::hardware_concurrency()), mostThreads});
    for (const Ref<QarnDataFile>& file : files) {
        reads.push_back(std::make_unique<ReadAhead>(*file));
        file->ReadAheadBy(reads.back().get());
    }
    try {
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([this] { ReadNext(); });
        }
    } catch (const std::system_error&) {
        // Fewer threads read; without any, each file is read where it is asked for.
    }
}

FilesReadAhead::~FilesReadAhead() {
    next = reads.size();
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Ref<QarnDataFile>& file : files) {
        file->ReadAheadBy(nullptr);
    }
}

void FilesReadAhead::ReadNext() {
    for (std::size_t at = next++; at < reads.size(); at = next++) {
        reads[at]->Read();
    }
}

}  // namespace QarnFramework
