#pragma once

#include <string>

/// The folder into which content packages are unpacked.
namespace emberlyn::ImageFolder {

/// Without a trailing "/".
std::string path();
/// Makes the folder's pictures win over packaged ones of the same name.
void putFirstInSearchPaths();

/// Whether the folder is missing or holds nothing but what archivers leave behind.
bool isEmpty();
/// Whether every entry named like a PNG begins as one. False when the folder cannot be read.
bool areAllImagesValid();
void removeAllImages();

}  // namespace emberlyn::ImageFolder
