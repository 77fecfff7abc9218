// The data of an XML declaration: what stands between "<?xml" and "?>".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Xml {

struct PseudoAttribute {
    std::string_view name;
    std::string_view value;  ///< as it stands between its quotes
    std::string_view whole;  ///< with the white space before it
};

/// Removes one name="value" or name='value' from the front of `text`; leaves the text alone when there is none.
std::optional<PseudoAttribute> TakePseudoAttribute(std::string_view& text);

/// Whether `text` begins as libxml2 sees a declaration begin: "<?xml" and white space.
bool BeginsWithDeclaration(std::string_view text);

/// Removes the declaration that `text` begins with, and returns its data.
std::optional<std::string_view> TakeDeclaration(std::string_view& text);

bool IsWellFormedDeclaration(std::string_view data);

/// Whether the value could stand as the encoding of a declaration.
bool IsEncodingName(std::string_view value);

/// What is wrong with the declaration that begins an external entity or DTD, in the words of libxml2; empty when
/// nothing is. It may name a version, must name an encoding, and nothing else.
std::string_view TextDeclarationFault(std::string_view data);

/// "1.0" when the declaration names none.
std::string_view DeclaredVersion(std::string_view data);

/// Empty when no encoding is declared.
std::string_view DeclaredEncoding(std::string_view data);
std::string WithoutEncoding(std::string_view data);

}  // namespace Platform::Xml
