#pragma once

namespace emberlyn {

/// The one object of a class, made on first use and never destroyed, so that nothing depends on
/// the order in which a process takes its statics down.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace emberlyn
