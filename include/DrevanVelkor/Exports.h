// The four functions that the library exports. Each takes the address of a holder, which must not be null.
#pragma once

#include <string>
#include <utility>

#include "DrevanVelkor/ImpDOMImplementation.h"

extern "C" {

/// Starts the library and places a new implementation in `*implementation`. Returns 1; or 0 when no XML parser is
/// registered, and then the implementation cannot make documents. Throws SystemException::HRESULT, leaving the holder
/// as it was, when COM cannot be started. No other thread may be starting or stopping the library.
DREVAN_PUBLIC int XML_CreateImplementation(RefPointer<DOM::ImpDOMImplementation>* implementation);

/// Empties the holder and stops the library; returns 0. Once it has been started twice without a stop between, its file
/// layer runs until the process ends. Documents, nodes and strings that the host still holds stay usable. No other
/// thread may be inside the library.
DREVAN_PUBLIC int XML_ReleaseImplementation(RefPointer<DOM::ImpDOMImplementation>* implementation);

/// Empties a holder of any class of the model, on any thread. The object goes with its last holder.
DREVAN_PUBLIC void XML_ReleaseRefPointer(RefPointer<DOM::CommonBase>* holder);

/// Empties the string, for every holder that shares it, and then this holder.
DREVAN_PUBLIC void XML_ReleaseString(RefPointer<std::wstring>* holder);

}  // extern "C"

namespace DOM {

/// XML_ReleaseRefPointer for a holder of a derived class, without a cast.
template <typename Object>
void Release(RefPointer<Object>& holder) {
    RefPointer<CommonBase> root = std::move(holder);
    XML_ReleaseRefPointer(&root);
}

}  // namespace DOM
