#pragma once

/// The codes that tell an answer handler what went wrong; "" means nothing did.
namespace emberlyn::client_error {

inline constexpr char kNoConnection[] = "-1";
inline constexpr char kTransferFailed[] = "2001";
inline constexpr char kEmptyAnswer[] = "2002";
inline constexpr char kBadJson[] = "2004";
/// A required key is missing or of the wrong type.
inline constexpr char kBadAnswer[] = "2005";
/// The answer's status is not 1.
inline constexpr char kRefused[] = "2006";
inline constexpr char kBadInvitationStatus[] = "2007";

}  // namespace emberlyn::client_error
