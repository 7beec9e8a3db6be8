#include "engine/base/Ref.h"

namespace emberlyn {

void RefCounted::release() const {
    if (--count_ > 0) return;
    // Weak references must already read null while the destructors run.
    lifeSign_.reset();
    delete this;
}

std::weak_ptr<void> RefCounted::lifeSign() const {
    if (!lifeSign_) lifeSign_ = std::make_shared<char>();
    return lifeSign_;
}

}  // namespace emberlyn
