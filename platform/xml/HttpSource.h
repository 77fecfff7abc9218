#pragma once

#include "platform/xml/Source.h"

namespace Platform::Xml {

/// Asks for an http or https URL, and returns once the answer is known to be a document.
std::unique_ptr<Source> OpenHttp(const Location& location);

}  // namespace Platform::Xml
