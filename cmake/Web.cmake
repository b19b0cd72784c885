# The browser build (emscripten): the library as object files, since the components register
# themselves from static initialisers that an archive would let the linker drop. The libraries
# come from scripts/web/deps.sh (VELMORA_WEB_DEPS, built with emscripten) and the header-only ones
# from the Debian packages the desktop build uses (VELMORA_WEB_HEADERS, scripts/web.sh gathers
# them), so neither build sees the other's system headers.
foreach(folder VELMORA_WEB_DEPS VELMORA_WEB_HEADERS)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder} must name a folder (scripts/web.sh sets it)")
  endif()
endforeach()

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/host/physics2d/backend/box2d_scene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/resources/backend/web_stb_libraries.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
add_library(velmora OBJECT ${VELMORA_SOURCES})
add_library(Velmora::velmora ALIAS velmora)
target_include_directories(velmora PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_include_directories(velmora SYSTEM PUBLIC ${VELMORA_WEB_HEADERS})
target_include_directories(velmora SYSTEM PRIVATE ${VELMORA_WEB_HEADERS}/stb
  ${VELMORA_WEB_DEPS}/include ${VELMORA_WEB_DEPS}/include/bullet
  ${VELMORA_WEB_DEPS}/include/recastnavigation)
target_compile_definitions(velmora PUBLIC GLM_ENABLE_EXPERIMENTAL
  PRIVATE VELMORA_VERSION="${PROJECT_VERSION}")
target_link_libraries(velmora PUBLIC velmora_options)

# The player's page: WebGL 2 only, the storage folder on IndexedDB, the games' files preloaded
# from the packages scripts/web.sh makes, memory that grows with the game.
function(velmora_web_player target)
  set(libs box2d BulletDynamics BulletCollision LinearMath Detour Recast)
  list(TRANSFORM libs PREPEND ${VELMORA_WEB_DEPS}/lib/lib)
  list(TRANSFORM libs APPEND .a)
  target_link_libraries(${target} PRIVATE ${libs} idbfs.js)
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -sINVOKE_RUN=0
    -sEXPORTED_RUNTIME_METHODS=callMain,ccall,FS,IDBFS -sENVIRONMENT=web)
endfunction()
