# Every dependency is a Debian package; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp REQUIRED)

set(font_folders /usr/share/fonts/opentype/noto /usr/share/fonts/noto-cjk)
find_file(EMBERLYN_FONT_REGULAR NotoSansCJK-Regular.ttc PATHS ${font_folders} REQUIRED)
find_file(EMBERLYN_FONT_BOLD NotoSansCJK-Bold.ttc PATHS ${font_folders} REQUIRED)
