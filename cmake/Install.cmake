# Copies PROGRAM_FOLDER to the installation's prefix. Over an earlier installation it replaces all but the files that
# are the user's: the settings, the scores, the MIDI files and the parameter files, in whatever letter case.
set(users_files "^(vosmir\\.ini|work/.*|midi/.*|lib/[^/]*\\.par)$")

get_filename_component(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
file(MAKE_DIRECTORY "${target}/Work" "${target}/Midi")
execute_process(
  COMMAND find . -maxdepth 2 -printf "\\n%P\\n"
  WORKING_DIRECTORY "${target}"
  OUTPUT_VARIABLE present
  COMMAND_ERROR_IS_FATAL ANY)
string(TOLOWER "${present}" present)

file(GLOB_RECURSE names RELATIVE "${PROGRAM_FOLDER}" "${PROGRAM_FOLDER}/*")
foreach(name IN LISTS names)
  string(TOLOWER "${name}" lower_name)
  string(FIND "${present}" "\n${lower_name}\n" place)
  if(lower_name MATCHES "${users_files}" AND (place GREATER -1 OR EXISTS "${target}/${name}"))
    continue()
  endif()
  get_filename_component(folder "${target}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  # A program that is running cannot be written to, but its name can be given to a new file.
  file(COPY_FILE "${PROGRAM_FOLDER}/${name}" "${folder}/.installing")
  file(RENAME "${folder}/.installing" "${target}/${name}")
endforeach()
message(STATUS "Installed in ${target}")
