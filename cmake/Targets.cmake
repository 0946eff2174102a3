# Sources are found by folder, so that adding a file needs no edit of the build.

# Sets OUT to every .cpp file under the given folders, except the main.cpp of a program.
function(goldlink_sources OUT)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# goldlink_library(NAME FOLDERS ... [PUBLIC libraries...] [PRIVATE libraries...])
function(goldlink_library NAME)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  goldlink_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${NAME} STATIC ${sources})
  target_link_libraries(${NAME} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
