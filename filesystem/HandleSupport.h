// What the handle classes have in common.
#pragma once

#include <typeinfo>

#include "DrevanVelkor/FileException.h"

namespace FileSystem {

/// The object behind a handle. An empty handle is the internal error of the given place, as a FileException.
template <typename Interface>
Interface& Require(const RefPointer<Interface>& implementation, const char* source, int line) {
    if (!implementation) {
        throw FileException(DrevanException(source, line), FilePath(), nullptr);
    }
    return *implementation;
}

/// Two empty handles are equal. Objects of one class are equal when `isSame` says so, and others never are.
template <typename Interface>
bool AreEqual(const RefPointer<Interface>& left, const RefPointer<Interface>& right,
              bool (Interface::*isSame)(RefPointer<Interface>) const) {
    if (!left || !right) {
        return !left && !right;
    }
    const Interface& first = *left;
    const Interface& second = *right;
    return typeid(first) == typeid(second) && (first.*isSame)(right);
}

}  // namespace FileSystem
