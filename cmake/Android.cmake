# The phone build's dependencies (Gradle in android/ runs this through the NDK's toolchain): the
# libraries are built here from sources the builder names, under the target names the desktop's
# find_package and pkg-config calls give, so no module's CMakeLists.txt needs to know which build
# it is in. README.md, "Building for Android", says where each comes from.

set(FUTSAL_SDL2_SOURCE_DIR "" CACHE PATH "SDL2 sources (2.26 or later)")
set(FUTSAL_SDL2_MIXER_SOURCE_DIR "" CACHE PATH "SDL2_mixer sources (2.6 or later)")
set(FUTSAL_SDL2_TTF_SOURCE_DIR "" CACHE PATH "SDL2_ttf sources (2.20 or later, its external/freetype fetched)")
set(FUTSAL_BULLET_SOURCE_DIR "" CACHE PATH "Bullet 3 sources (the bullet3 repository)")
set(FUTSAL_SQLITE_SOURCE_DIR "" CACHE PATH "SQLite's amalgamation: sqlite3.c and sqlite3.h")
set(FUTSAL_ANDROID_HEADERS "" CACHE PATH "the header-only libraries: glm/ fmt/ CLI/ nlohmann/ stb/ tweeny/")

foreach(need SDL2_SOURCE_DIR:CMakeLists.txt SDL2_MIXER_SOURCE_DIR:CMakeLists.txt SDL2_TTF_SOURCE_DIR:CMakeLists.txt
             BULLET_SOURCE_DIR:src/btBulletDynamicsCommon.h SQLITE_SOURCE_DIR:sqlite3.c
             ANDROID_HEADERS:glm/glm.hpp ANDROID_HEADERS:fmt/format.h ANDROID_HEADERS:CLI/CLI.hpp
             ANDROID_HEADERS:nlohmann/json.hpp ANDROID_HEADERS:stb/stb_image_write.h)
  string(REPLACE ":" ";" pair ${need})
  list(GET pair 0 var)
  list(GET pair 1 file)
  if(NOT EXISTS "${FUTSAL_${var}}/${file}")
    message(FATAL_ERROR "futsal: the Android build needs FUTSAL_${var} holding ${file} (see README.md, Building for Android)")
  endif()
endforeach()

# SDL and SQLite are C; the game's own project names C++ only.
enable_language(C)
# The game's static libraries all end up in the one shared library SDL's activity loads.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Nothing of the desktop's test and benchmark tooling goes on a phone.
set(FUTSAL_BUILD_TESTS OFF)
set(FUTSAL_BUILD_BENCH OFF)

# The dependency's own target, under the first of its names that exists, as `name`.
function(futsal_android_target name)
  cmake_parse_arguments(A "" "" "FROM;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(found "")
  foreach(candidate ${A_FROM})
    if(NOT found AND TARGET ${candidate})
      set(found ${candidate})
    endif()
  endforeach()
  if(A_FROM AND NOT found)
    message(FATAL_ERROR "futsal: none of ${A_FROM} was made by its sources")
  endif()
  if(found)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES ${found})
  endif()
  if(A_INCLUDES)
    set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${A_INCLUDES})
  endif()
  if(A_DEFINES)
    set_property(TARGET ${name} PROPERTY INTERFACE_COMPILE_DEFINITIONS ${A_DEFINES})
  endif()
endfunction()

# SDL2 as SDL's Android project expects it: libSDL2.so beside the game's libmain.so.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${FUTSAL_SDL2_SOURCE_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2)
if(NOT TARGET SDL2::SDL2)
  futsal_android_target(SDL2::SDL2 FROM SDL2)
endif()

# SDL_mixer and SDL_ttf linked into libmain.so. The game hands the mixer its own PCM, so no codec
# library is needed; SDL_ttf brings its own FreeType. Built static, they ask for SDL's static
# target by name: the shared one serves them.
set(BUILD_SHARED_LIBS OFF)
if(NOT TARGET SDL2::SDL2-static)
  futsal_android_target(SDL2::SDL2-static FROM SDL2::SDL2)
endif()
foreach(off SDL2MIXER_OPUS SDL2MIXER_FLAC SDL2MIXER_MOD SDL2MIXER_MIDI SDL2MIXER_MP3 SDL2MIXER_WAVPACK
            SDL2MIXER_GME SDL2MIXER_SAMPLES SDL2MIXER_INSTALL SDL2TTF_HARFBUZZ SDL2TTF_SAMPLES SDL2TTF_INSTALL)
  set(${off} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
add_subdirectory(${FUTSAL_SDL2_MIXER_SOURCE_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2_mixer EXCLUDE_FROM_ALL)
add_subdirectory(${FUTSAL_SDL2_TTF_SOURCE_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2_ttf EXCLUDE_FROM_ALL)
futsal_android_target(PkgConfig::SDL2_MIXER FROM SDL2_mixer::SDL2_mixer-static SDL2_mixer::SDL2_mixer SDL2_mixer)
futsal_android_target(PkgConfig::SDL2_TTF FROM SDL2_ttf::SDL2_ttf-static SDL2_ttf::SDL2_ttf SDL2_ttf)

# Bullet's three libraries the physics uses, nothing of its demos or tools.
foreach(off BUILD_BULLET2_DEMOS BUILD_CPU_DEMOS BUILD_OPENGL3_DEMOS BUILD_EXTRAS BUILD_UNIT_TESTS BUILD_PYBULLET
            BUILD_BULLET3 INSTALL_LIBS USE_GLUT)
  set(${off} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${FUTSAL_BULLET_SOURCE_DIR} ${CMAKE_BINARY_DIR}/deps/bullet EXCLUDE_FROM_ALL)
add_library(futsal_bullet INTERFACE)
target_link_libraries(futsal_bullet INTERFACE BulletDynamics BulletCollision LinearMath)
futsal_android_target(PkgConfig::BULLET FROM futsal_bullet INCLUDES ${FUTSAL_BULLET_SOURCE_DIR}/src)

add_library(futsal_sqlite3 STATIC ${FUTSAL_SQLITE_SOURCE_DIR}/sqlite3.c)
target_include_directories(futsal_sqlite3 PUBLIC ${FUTSAL_SQLITE_SOURCE_DIR})
futsal_android_target(PkgConfig::SQLITE3 FROM futsal_sqlite3)

# OpenGL ES 3.0 is all a phone has: libGLESv3 gives every entry point, so the renderer's libepoxy
# is stood in for by the header the browser build uses too.
futsal_android_target(PkgConfig::EPOXY INCLUDES ${PROJECT_SOURCE_DIR}/src/engine/platform/gles)
futsal_android_target(PkgConfig::GLM INCLUDES ${FUTSAL_ANDROID_HEADERS})
futsal_android_target(fmt::fmt INCLUDES ${FUTSAL_ANDROID_HEADERS} DEFINES FMT_HEADER_ONLY)
# Bionic's C library has the threads.
futsal_android_target(Threads::Threads)
set(CLI11_INCLUDE_DIR ${FUTSAL_ANDROID_HEADERS})
set(STB_INCLUDE_DIR ${FUTSAL_ANDROID_HEADERS}/stb)
