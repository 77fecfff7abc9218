// Choosing what a freshly parsed document is validated against.
#pragma once

#include <optional>

#include "platform/xml/Budget.h"
#include "platform/xml/Document.h"
#include "platform/xml/Failure.h"
#include "platform/xml/ReadOptions.h"

namespace Platform::Xml {

/// Throws the first error. Schemas, whether attached, hinted at or inline, come before the DTD in `parsed`, and with
/// neither there is nothing to object to. `invalidity` is what the parser found against that DTD. What a schema fills
/// in is paid for from `budget`.
void Validate(Document& document, const ReadOptions& options, xmlDoc& parsed, const std::optional<Failure>& invalidity,
              Budget& budget);

}  // namespace Platform::Xml
