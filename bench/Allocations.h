#pragma once

#include <cstddef>

namespace bench {

// How often this thread has called operator new. The GL driver's own calls of malloc are not among them.
size_t allocationCount();

}  // namespace bench
