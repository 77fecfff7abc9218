// Strings whose first byte is their length and which have no terminator, and copies between them and other strings.
// A size counts the length byte or the NUL, and what does not fit is cut. A size of 0 writes nothing.
#pragma once

#include <cstdint>
#include <string>

std::string PrefixedToString(const unsigned char* source);

/// A capacity of 0 stands for 256.
void CopyPrefixed(const unsigned char* source, unsigned char* destination, std::uint8_t capacity);

void PrefixedToCString(const unsigned char* source, char* buffer, std::uint32_t size);
void StringToCString(const std::string& source, char* buffer, std::uint32_t size);

/// Writes at most 255 characters.
void CStringToPrefixed(const char* source, unsigned char* destination, std::uint32_t size);

/// Writes at most 254 characters.
void StringToPrefixed(const std::string& source, unsigned char* destination, std::uint32_t size);
