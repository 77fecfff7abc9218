#pragma once

#include <cstdint>
#include <string>

#include "DrevanVelkor/DrevanException.h"

namespace DOM {

/// A failed operation of the model. Clone and Throw give a plain DrevanException, without `code`.
class DREVAN_PUBLIC IDOMException : public DrevanException {
public:
    /// The codes of W3C DOM that are in use. The last stands for nearly every failure, a refused edit included.
    enum : std::int32_t { NOT_FOUND_ERR = 8, NOT_SUPPORTED_ERR = 9, INVALID_ACCESS_ERR = 15 };

    /// For the library only. Without a text, the message is "DOM Error".
    explicit IDOMException(int domCode);
    IDOMException(int domCode, const DrevanText& text) : DrevanException(text), code(domCode) {}

    IDOMException& SetNote(const std::string& note) override {
        DrevanException::SetNote(note);
        return *this;
    }

    /// One of the codes above, whereas GetCode gives the number of the message.
    std::int32_t code;
};

}  // namespace DOM
