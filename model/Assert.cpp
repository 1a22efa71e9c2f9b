// The report of an impossible state.
#include "model/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace maze::detail {

void impossibleState(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "dalvo: impossible state: %s (%s:%d)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace maze::detail
