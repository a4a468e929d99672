# Fails when a rules folder includes a folder above it. Dependencies point downwards only:
# screens -> rules -> platform. Run by every build (see src/CMakeLists.txt):
#   cmake -DSOURCE_DIR=src -P tools/check_layers.cmake
#
cmake_minimum_required(VERSION 3.25)

# Each rule: the folders it covers, then the include prefixes they must not use.
set(SCREENS presentation/ planet_screen/ front_end/ editor/ art/ bot/ app/
            platform/gl/ platform/headless/ platform/web/)
set(RULE_NAMES world_knows_no_controller rules_know_no_screens)
set(world_knows_no_controller_FOLDERS world)
set(world_knows_no_controller_FORBIDDEN galaxy/ ai/ persistence/)
set(rules_know_no_screens_FOLDERS world galaxy ai persistence)
set(rules_know_no_screens_FORBIDDEN ${SCREENS})

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: pass -DSOURCE_DIR=<the src folder>")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

set(problems "")
foreach(rule ${RULE_NAMES})
  foreach(folder ${${rule}_FOLDERS})
    file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
        foreach(prefix ${${rule}_FORBIDDEN})
          string(FIND "${included}" "${prefix}" at)
          if(at EQUAL 0)
            string(APPEND problems "  ${shown} includes ${included}\n")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layers: a rules folder includes a folder above it\n${problems}")
endif()
