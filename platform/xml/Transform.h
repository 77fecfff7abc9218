#pragma once

#include <string>

namespace Platform::Xml {

/// Runs an XSLT 1.0 stylesheet, and returns the result as its output settings ask. Both arguments are UTF-8 without a
/// DTD. The stylesheet can neither read nor write anything, other stylesheets included.
std::string Transform(const std::string& source, const std::string& stylesheet);

}  // namespace Platform::Xml
