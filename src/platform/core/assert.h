// QB_ASSERT: the first tier of errors. A broken invariant of the engine or the game is a bug, not
// bad data: in builds without NDEBUG (the test build) it prints where and why and aborts, so a
// test or a sanitizer run stops at the fault instead of far from it. Release builds compile the
// check out; the condition must have no side effects.
#pragma once

namespace qb::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);
}  // namespace qb::detail

#ifdef NDEBUG
#define QB_ASSERT(condition, message) static_cast<void>(0)
#else
#define QB_ASSERT(condition, message)   \
    ((condition) ? static_cast<void>(0) \
                 : ::qb::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
