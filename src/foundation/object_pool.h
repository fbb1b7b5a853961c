#pragma once

#include <cstddef>

namespace Foundation::ObjectPool {

/// Whether small objects come from the pool. Under the address sanitizer they do not, so that a use after free is
/// still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

/// The storage of a `Managed` object. Small sizes come from lists of freed storage of the same size class kept by each
/// thread, then from large regions laid on huge pages where the system grants them; larger ones from the C library.
void* Allocate(std::size_t size);
/// Gives storage back to the list of the thread whose region it lies in, whichever thread frees it.
void Free(void* storage, std::size_t size);

}  // namespace Foundation::ObjectPool
