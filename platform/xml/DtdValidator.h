#pragma once

#include <optional>

#include "platform/xml/Document.h"
#include "platform/xml/Failure.h"

namespace Platform::Xml {

/// Throws the first breach of the DTD in `parsed`, which may be the one that the parser has found.
void ValidateAgainstDtd(Document& document, xmlDoc& parsed, const std::optional<Failure>& foundByParser);

}  // namespace Platform::Xml
