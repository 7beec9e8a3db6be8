#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

namespace emberlyn {

/// Far above any real picture. An entry that unpacks to more is taken for a damaged package,
/// however small the archive or whatever size its header states.
inline constexpr std::uint64_t kLargestPackageEntry = 16 << 20;
/// Far above any real package, for all its entries together.
inline constexpr std::uint64_t kLargestPackage = std::uint64_t{256} << 20;

/// Unpacks a zip archive into a folder, whose path ends in "/". False at the first entry that is
/// damaged, too large, cannot be written whole, or would land outside the folder, and once the
/// package as a whole grows too large; also when asked to stop. The entries are unpacked beside the
/// archive first, under its name followed by ".unpacking", and moved into the folder only when all
/// of them have arrived and each fits in its place there, so that a package that fails leaves the
/// folder as it was. A folder joins one in place and a file replaces one, but neither takes the
/// place of the other, nor of the archive or the unpacking folder. A folder entry comes before the
/// entries inside it, unless the folder is in place already.
bool unpackPackage(const std::string& archivePath, const std::string& folder,
                   const std::stop_token& stop = {});

/// Where `unpackPackage` gathers the entries of that archive.
std::string unpackingFolderOf(const std::string& archivePath);

}  // namespace emberlyn
