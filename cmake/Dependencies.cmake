# Debian 12 packages; scripts/setup.sh installs them. See docs/building.md for the quirks.
find_package(glm 0.9.9 REQUIRED CONFIG)
find_package(RapidJSON 1.1 REQUIRED CONFIG)
find_package(box2d 2.4 REQUIRED CONFIG)
find_package(SDL2 2.26 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)        # its version file is broken on Debian 12
find_package(SDL2_ttf 2.20 REQUIRED CONFIG)
find_package(SDL2_mixer 2.6 REQUIRED CONFIG)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet>=3.24)  # the CONFIG package is broken
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# OpenGL and EGL functions for the renderer (a window's context, or headless EGL on Mesa).
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy>=1.5)

# Header-only: the shortest float text (fmt's Dragonbox) and the exact float reader.
find_path(FMT_INCLUDE_DIR fmt/format.h REQUIRED)
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  add_library(RecastNavigation::${lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${lib} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()

if(VELMORA_BUILD_TESTS)
  find_package(GTest 1.12 REQUIRED)
endif()
if(VELMORA_BUILD_BENCH)
  find_package(benchmark 1.7 REQUIRED)
endif()
