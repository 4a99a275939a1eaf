// The report must stay active whatever the build type.
#undef NDEBUG
#include <cassert>

#include "MMatrix.h"

namespace MTools {

void matrixCheckFailed(const char* expression, const char* file, unsigned line, const char* function)
{
    __assert_fail(expression, file, line, function);
}

} // namespace MTools
