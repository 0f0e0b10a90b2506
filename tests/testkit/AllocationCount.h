#pragma once
// AllocationCount: counts every allocation of the program, so a test or a benchmark can show that a
// stretch of code makes none. It replaces the global operator new and delete: include it in exactly
// one source file of an executable.

#include <atomic>
#include <cstdlib>
#include <new>

namespace testkit {

inline std::atomic<long long> gAllocations{ 0 };

// Allocations so far; the difference of two readings is what ran between them.
inline long long		Allocations() { return gAllocations.load(std::memory_order_relaxed); }

} // namespace testkit

// The replacements pair malloc with free themselves; the compiler cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void *operator new(std::size_t size) {
	testkit::gAllocations.fetch_add(1, std::memory_order_relaxed);
	if (void *p = std::malloc(size ? size : 1)) {
		return p;
	}
	throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
