// The numbered texts of the file system. Its start-up includes them, so none is ever left out by the linker.
#pragma once

#include "base/DrevanText.h"

namespace FileSystemTexts {

inline const DrevanText AccessDenied(-10000, "access denied");
inline const DrevanText AllFiles(-10001, "all files");
inline const DrevanText Copying(-10002, "copying %0");
inline const DrevanText EndOfFile(-10003, "end of file");
inline const DrevanText FileExists(-10004, "file exists");
inline const DrevanText FileNotFound(-10005, "file not found");
inline const DrevanText FolderNotEmpty(-10006, "folder not empty");
inline const DrevanText InvalidMedia(-10007, "invalid media");
inline const DrevanText InvalidPath(-10008, "invalid file path");
inline const DrevanText MediaNotFound(-10009, "media not found");
inline const DrevanText PathNotFound(-10010, "file path not found");
inline const DrevanText VolumeFull(-10011, "volume full");
inline const DrevanText VolumeLocked(-10012, "volume locked");
inline const DrevanText VolumeNotFound(-10013, "volume not found");

}  // namespace FileSystemTexts
