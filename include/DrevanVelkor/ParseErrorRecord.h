// What a document's error callback is told when a load or a parse fails.
#pragma once

#include <cstdint>
#include <string>

#include "DrevanVelkor/Visibility.h"

namespace DOM {

struct DREVAN_PUBLIC ParseErrorRecord {
    /// The values of `kind`.
    enum : std::int32_t { NoSchemaForRoot = 1, OtherError = 2 };

    std::int32_t kind = 0;
    std::int32_t line = 0;    ///< from 1; 0 when the error has no place in the text
    std::int32_t column = 0;  ///< always 0
    std::wstring sourceText;  ///< the text of that line, if known
    std::wstring reason;
};

}  // namespace DOM

/// Runs on the thread that loads or parses, before that call returns, and an exception from it leaves that call. The
/// record is gone once the callback returns.
using ErrorCallback = void (*)(void* user, const DOM::ParseErrorRecord* record);

/// Reserved: a document stores such a function and never calls it.
using AuxiliaryCallback = void (*)();
