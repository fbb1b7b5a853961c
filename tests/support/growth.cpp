/*
 * Times work at two sizes and gives the ratio of the two, counting only the processor time of the
 * calling thread.
 */
#include "support/growth.h"

#include <ctime>

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double LeastSeconds(int size, FunctionRef<void(int size)> prepare, FunctionRef<void()> timed) {
    double least = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Prepared again for each attempt, since the timed work may use up or change what it was
        // given.
        prepare(size);
        const double start = ThreadSeconds();
        timed();
        least = std::min(least, ThreadSeconds() - start);
    }
    return least;
}

}  // namespace

double Growth(int size, int factor, FunctionRef<void(int size)> prepare, FunctionRef<void()> timed) {
    const double small = LeastSeconds(size, prepare, timed);
    const double large = LeastSeconds(size * factor, prepare, timed);
    // The floor of one microsecond keeps a reading of zero from dividing: 0 s against 0.00002 s
    // gives 20.
    return large / std::max(small, 1e-6);
}
