# Third-party libraries, all from Debian packages (scripts/setup.sh installs them).
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
if(CARPARK_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Bullet REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Bullet's package exposes variables, not a target: give it one.
if(NOT TARGET project::bullet)
  add_library(project::bullet INTERFACE IMPORTED)
  target_include_directories(project::bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(project::bullet INTERFACE ${BULLET_LIBRARIES})
endif()

# Drawing: EGL and GLES from Mesa (headless on its software rasteriser), FreeType for glyphs.
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
# The window host: SDL2 for the window, keys, mouse and touch.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Sound: OpenAL Soft, its loopback output for mixing into files.
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)

# Video: the promotion clips (local MP4 files) decoded on the main thread.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
