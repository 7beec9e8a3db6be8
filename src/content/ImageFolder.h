#pragma once

#include <string>

/// The folder into which content packages are unpacked.
namespace emberlyn::ImageFolder {

/// Where a package lies in the folder while it is downloaded and unpacked. It, and whatever else
/// begins with its name, is not content.
inline constexpr char kTemporaryPackageName[] = "update-temp-package.zip";

/// Without a trailing "/".
std::string path();
/// Makes the folder's pictures win over packaged ones of the same name.
void putFirstInSearchPaths();

/// Whether the folder is missing or holds nothing but what archivers leave behind and what a
/// download that was cut short left over.
bool isEmpty();
/// Whether every entry named like a PNG begins as one. False when the folder cannot be read.
bool areAllImagesValid();
void removeAllImages();

}  // namespace emberlyn::ImageFolder
