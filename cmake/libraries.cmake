# Everything here comes from the Debian packages listed in scripts/packages.txt.

find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_EXTRAS REQUIRED IMPORTED_TARGET SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)

find_path(QUICKSAND_DIR Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(QUICKSAND_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
