# Third-party libraries, all from Debian's archive (installed by scripts/setup).
find_package(PkgConfig REQUIRED)
pkg_check_modules(QVT_PC REQUIRED IMPORTED_TARGET
  sdl2 egl glesv2 libpng zlib freetype2 vorbisfile vorbisenc vorbis ogg pugixml)
find_package(JPEG REQUIRED)
find_package(box2d REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(Threads REQUIRED)

add_library(qvt_deps INTERFACE)
target_link_libraries(qvt_deps INTERFACE PkgConfig::QVT_PC JPEG::JPEG box2d::box2d Threads::Threads)
target_include_directories(qvt_deps SYSTEM INTERFACE ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})
