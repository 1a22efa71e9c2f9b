// Checks of states the game can never be in. They are on in debug builds and
// wherever DALVO_CHECKS is defined (the sanitizer build), and cost nothing in a
// release build, where the code goes on with its safe fallback.
#pragma once

#if defined(DALVO_CHECKS) || !defined(NDEBUG)
#define DALVO_CHECKS_ON 1
#else
#define DALVO_CHECKS_ON 0
#endif

namespace maze::detail {
// Reports the broken condition and where it is, then ends the program.
[[noreturn]] void impossibleState(const char* condition, const char* file, int line);
}  // namespace maze::detail

#if DALVO_CHECKS_ON
#define DALVO_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::maze::detail::impossibleState(#condition, __FILE__, __LINE__))
#else
#define DALVO_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
