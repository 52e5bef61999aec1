#include "engine/core/Ref.h"

namespace engine {

void Counted::destroy() {
    holders_ = 1 << 20;  // a destructor may hold its own object for a moment
    delete this;
}

}  // namespace engine
