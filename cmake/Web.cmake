# The browser build's dependencies: the libraries scripts/build-web.sh built with emscripten into
# FUTSAL_WEB_PREFIX, under the target names the desktop's find_package and pkg-config calls give,
# so no module's CMakeLists.txt needs to know which build it is in.

if(NOT FUTSAL_WEB_PREFIX OR NOT EXISTS ${FUTSAL_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "futsal: the browser build needs FUTSAL_WEB_PREFIX from scripts/build-web.sh")
endif()
set(web_lib ${FUTSAL_WEB_PREFIX}/lib)
set(web_inc ${FUTSAL_WEB_PREFIX}/include)

function(futsal_web_target name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEFINES;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(W_INCLUDES)
    set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${W_INCLUDES})
  endif()
  foreach(lib ${W_LIBS})
    if(NOT EXISTS ${web_lib}/${lib})
      message(FATAL_ERROR "futsal: ${web_lib}/${lib} is missing; run scripts/build-web.sh libs")
    endif()
    set_property(TARGET ${name} APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${web_lib}/${lib})
  endforeach()
  if(W_DEFINES)
    set_property(TARGET ${name} PROPERTY INTERFACE_COMPILE_DEFINITIONS ${W_DEFINES})
  endif()
  if(W_LINK)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_OPTIONS ${W_LINK})
  endif()
endfunction()

futsal_web_target(SDL2::SDL2 INCLUDES ${web_inc}/SDL2 ${web_inc} LIBS libSDL2.a)
futsal_web_target(PkgConfig::SDL2_MIXER INCLUDES ${web_inc}/SDL2 LIBS libSDL2_mixer.a)
futsal_web_target(PkgConfig::SDL2_TTF INCLUDES ${web_inc}/SDL2 LIBS libSDL2_ttf.a libfreetype.a)
futsal_web_target(PkgConfig::BULLET INCLUDES ${web_inc}/bullet
  LIBS libBulletDynamics.a libBulletCollision.a libLinearMath.a)
futsal_web_target(PkgConfig::SQLITE3 INCLUDES ${web_inc} LIBS libsqlite3.a)
# WebGL 2 and nothing older: the renderer needs OpenGL ES 3.0.
futsal_web_target(PkgConfig::EPOXY INCLUDES ${PROJECT_SOURCE_DIR}/src/engine/platform/gles
  LINK "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")
futsal_web_target(PkgConfig::GLM INCLUDES ${web_inc})
futsal_web_target(fmt::fmt INCLUDES ${web_inc} DEFINES FMT_HEADER_ONLY)
futsal_web_target(Threads::Threads)
set(CLI11_INCLUDE_DIR ${web_inc})
set(STB_INCLUDE_DIR ${web_inc}/stb)

# Standard headers the browser's C++ library lacks or keeps elsewhere, ahead of its own.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/engine/platform/web/compat)

# C++ exceptions stay on: CLI11 and nlohmann-json report bad input by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
