#pragma once

/// Each writes to standard error while a debugger is attached, and otherwise nowhere.
void OutputDebugStringA(const char* text);
void OutputDebugStringW(const wchar_t* text);
