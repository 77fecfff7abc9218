// What the layer's own COM classes have in common.
#pragma once

#include <new>

#include "platform/com/ReferenceCount.h"
#include "platform/com/Unknown.h"
#include "platform/win32/InjectedFailure.h"

namespace Platform {

/// `object` as the one of `Interfaces` that `wanted` names, or null.
template <typename... Interfaces, typename Object>
void* FindInterface(Object* object, const IID& wanted) {
    void* found = nullptr;
    static_cast<void>(((wanted == Interfaces::iid && (found = static_cast<Interfaces*>(object), true)) || ...));
    return found;
}

/// The rest of a QueryInterface, given what FindInterface answered.
template <typename Object>
HRESULT HandOutInterface(Object* object, void* found, void** result) {
    const HRESULT injected = InjectedResult("QueryInterface");
    *result = FAILED(injected) ? nullptr : found;
    if (*result == nullptr) {
        return FAILED(injected) ? injected : E_NOINTERFACE;
    }
    object->AddRef();
    return S_OK;
}

/// A heap object that implements `Interface`, answers for its `Bases` too, and is born with one reference.
template <typename Interface, typename... Bases>
class ComObject : public Interface {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(const IID& wanted, void** object) override {
        return HandOutInterface(this, FindInterface<Interface, Bases..., IUnknown>(this, wanted), object);
    }

    ULONG AddRef() override { return m_references.Increment(); }

    ULONG Release() override {
        const ULONG left = m_references.Decrement();
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    ReferenceCount m_references{1};
};

}  // namespace Platform
