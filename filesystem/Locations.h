// Finding the places that a program needs, and making new ones.
#pragma once

#include "filesystem/FileSpec.h"

namespace FileSystem {

FileSpec GetProgramFile();

/// The file of the module that was given to Startup.
FileSpec GetLibraryFile();

FileSpec GetCurrentFolder();
void SetCurrentFolder(const FileSpec& folder);

/// The folder in which all programs keep their temporary files.
FileSpec GetSystemTempFolder();

/// Whether such a file lies beside the program or the library, or in the "Drevanworks" folder of either.
bool FindResourceFile(const FilePath& name);

/// Each gives `name` in the library's folder. It need not exist, but one of the other kind is "access denied".
FileSpec GetLibraryRelativeFile(const FilePath& name);
FileSpec GetLibraryRelativeFolder(const FilePath& name);

/// The first name that is free in `folder`, or an empty handle; nothing is created or reserved. A number from 1 up
/// takes the place of the template's first '*'. Without one it is appended, and the bare template is tried first.
FileSpec MakeUniqueFileSpec(const FileSpec& folder, const FilePath& nameTemplate, const FilePath& extension);

/// Makes the folder and each missing one above it.
void CreateFolderPath(const FileSpec& folder);

}  // namespace FileSystem
