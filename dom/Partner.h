// How a façade object reaches the backend object that it forwards to.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "dom/msxml/Failures.h"
#include "dom/msxml/WrapWin.h"
#include "platform/com/ReferenceCount.h"

namespace DOM {

/// Whether the object's own class is one of the `Candidates` that are a `Backend`. The backend's type information
/// exists once in the library, so comparing addresses is enough.
template <typename Backend, typename... Candidates>
bool IsExactlyOneOf(const CommonBase& object) noexcept {
    return ((std::is_base_of_v<Backend, Candidates> && &typeid(object) == &typeid(Candidates)) || ...);
}

/// A dynamic_cast that is spared its search through the class tree for the classes that documents mostly consist of.
template <typename Backend>
Backend* Downcast(CommonBase* object) noexcept {
    if (object != nullptr && IsExactlyOneOf<Backend, WinElement, WinText, Backend, WinAttr, WinDocument>(*object)) {
        return static_cast<Backend*>(object);
    }
    return dynamic_cast<Backend*>(object);
}

/// Another share of a façade's partner, for its next level. A walk makes and frees a façade at every step, and while
/// the process has one thread, its levels count their shares without an atomic instruction.
inline RefPointer<CommonBase> Share(const RefPointer<CommonBase>& partner) noexcept {
    return Platform::IsSingleThreaded() ? RefPointer<CommonBase>(partner, OneThread()) : partner;
}

/// What a level's destructor does with its share.
inline void GiveUp(RefPointer<CommonBase>& partner) noexcept {
    if (Platform::IsSingleThreaded()) {
        partner.Release(OneThread());
    }
}

/// Throws INVALID_ACCESS_ERR when the partner is missing or of another class.
template <typename Backend>
Backend* CastPartner(const RefPointer<CommonBase>& partner) {
    auto* const backend = Downcast<Backend>(partner.Get());
    if (backend == nullptr) {
        ThrowInvalidAccess();
    }
    return backend;
}

/// The backend object behind a host's argument; empty when there is none, for the backend to judge.
template <typename Backend, typename Facade>
RefPointer<Backend> Unwrap(const RefPointer<Facade>& argument) {
    RefPointer<CommonBase> partner = argument ? argument->getBackendPartner() : nullptr;
    auto* const backend = Downcast<Backend>(partner.Get());
    return RefPointer<Backend>(backend, std::move(partner));
}

}  // namespace DOM
