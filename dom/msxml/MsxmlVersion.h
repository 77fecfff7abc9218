// Which version of MSXML is installed, and how a document of that version is made.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/xml/Msxml.h"

namespace DOM {

inline constexpr double OldestMsxmlVersion = 4.0;

/// Reads the registry afresh. Without a version that is new enough, says so on standard output and in the trace, and
/// returns 0.
double DetectMsxmlVersion() noexcept;

/// Empty when the class cannot be created.
ComPtr<IXMLDOMDocument2> CreateDocumentOfVersion(double version);

}  // namespace DOM
