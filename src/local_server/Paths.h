#pragma once

// What the server answers under.
namespace emberlyn::local_server {

inline constexpr const char* kRequestPath = "/api/request.do";
inline constexpr const char* kPackageFolder = "/packages/";
inline constexpr const char* kBannerPath = "/banner.png";
inline constexpr const char* kNewsPath = "/news.html";
inline constexpr const char* kHelpPath = "/help.html";

}  // namespace emberlyn::local_server
