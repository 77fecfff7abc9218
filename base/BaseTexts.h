// The numbered texts of the base services. The catalogue's own source file includes them, so none is ever left out by
// the linker.
#pragma once

#include "base/DrevanText.h"

namespace BaseTexts {

inline const DrevanText NoError(0, "");
inline const DrevanText OutOfMemory(-1, "memory allocation error");
inline const DrevanText InternalError(-2, "internal software error: %0, line %1");
inline const DrevanText RuntimeError(-3, "runtime error: %0");
inline const DrevanText UnknownError(-4, "unknown error: %0");
inline const DrevanText ErrnoError(-11, "operating system error: number = %0 - %1");
inline const DrevanText Win32Error(-12, "operating system error: number = %0 - %1");
inline const DrevanText GdiplusError(-13, "operating system error: Gdiplus::Status = %0");
inline const DrevanText HresultError(-14, "operating system error: HRESULT = %0 - %1");
inline const DrevanText MultimediaError(-15, "operating system error: MMRESULT = %0");
inline const DrevanText QuickTimeError(-16, "QuickTime system error: number = %0");

}  // namespace BaseTexts
