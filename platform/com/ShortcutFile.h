// The reader of shortcut (.lnk) files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The ways in which a shortcut names its target. All are empty when the target is no file or folder.
struct ShortcutTarget {
    std::wstring localPath;
    std::wstring networkPath;
    std::wstring relativePath;  ///< from the shortcut's own folder
};

/// Nothing when the bytes are not a whole, well-formed shortcut. Any bytes are safe to pass.
std::optional<ShortcutTarget> ReadShortcut(std::string_view bytes);

}  // namespace Platform
