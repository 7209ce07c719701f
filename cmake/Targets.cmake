# Builds everything that lies in the program folder.
add_custom_target(program_folder ALL COMMAND ${CMAKE_COMMAND} -E make_directory ${PROGRAM_FOLDER}/Midi)

function(add_subfolders)
  foreach(folder ${ARGN})
    add_subdirectory(${folder})
  endforeach()
endfunction()

# add_layer(NAME [LAYER...]): the current folder, but for its Main.cpp, as a library that stands on the given layers.
# Its headers are reached as "NAME/Header.h", and only by the targets that link it: an include that points the wrong
# way does not compile.
function(add_layer name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_program(NAME LAYER): one of the installed programs, from the current folder's Main.cpp.
function(add_program name layer)
  add_executable(${name} Main.cpp)
  target_link_libraries(${name} PRIVATE ${layer})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_FOLDER})
  add_dependencies(program_folder ${name})
endfunction()

# add_data(NAME COMMAND ... DEPENDS ...): a step that writes files into the program folder. It runs again whenever
# one of the files or tools that it depends on has changed.
function(add_data name)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "" "COMMAND;DEPENDS")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${step_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${step_DEPENDS}
    COMMENT "Making ${name}"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${stamp})
  add_dependencies(program_folder ${name})
endfunction()
