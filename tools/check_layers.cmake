# Fails when a folder of src/ includes a folder above it, so that no circle can form between
# folders. Run by every build (see src/CMakeLists.txt):
#   cmake -DSOURCE_DIR=src -P tools/check_layers.cmake
#
cmake_minimum_required(VERSION 3.25)

# Lowest first; a folder may include itself and the folders before it. The rules (world to
# persistence) come before the art and the screens; the backends sit above the screens, so that
# only the tools and the programs that choose one see it.
set(LAYERS
    platform
    world
    galaxy
    ai
    persistence
    art
    presentation
    planet_screen
    front_end
    editor
    platform/headless
    platform/gl
    platform/web
    bot
    app)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: pass -DSOURCE_DIR=<the src folder>")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

set(problems "")
file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(file ${files})
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
  get_filename_component(folder ${shown} DIRECTORY)
  list(FIND LAYERS "${folder}" rank)
  if(rank EQUAL -1)
    string(APPEND problems "  ${shown} is in a folder with no place in the layers\n")
    continue()
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)/[^/\"]*\".*" "\\1" included "${line}")
    list(FIND LAYERS "${included}" includedRank)
    if(includedRank GREATER rank)
      string(APPEND problems "  ${shown} includes ${included}/, a layer above ${folder}/\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layers: a folder includes a folder above it\n${problems}")
endif()
