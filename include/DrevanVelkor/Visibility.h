#pragma once

/// Marks what host and library must agree on across the library's boundary: the four exported functions, and the
/// classes whose run-time type a host needs in order to catch or convert an object.
#define DREVAN_PUBLIC __attribute__((visibility("default")))
