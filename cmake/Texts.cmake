# The tables of data/texts, each with a column for Greek and one for English, become files of both language folders.

# add_numbered_texts(TABLE FILE): the rows "number | Greek | English" of data/texts/TABLE.txt as a numbered text file.
function(add_numbered_texts table file)
  set(source ${DATA_FOLDER}/texts/${table}.txt)
  add_data(${table} COMMAND make_texts numbered ${source} ${PROGRAM_FOLDER}/Lib ${file} DEPENDS make_texts ${source})
endfunction()

# add_control_texts(LAYER TABLE FILE): the rows "Control(index).Property | Greek | English" of data/texts/TABLE.txt as
# a control-text file, and as the initialisers of a ControlTextRow array, which LAYER includes as "TABLE.inc".
function(add_control_texts layer table file)
  set(source ${DATA_FOLDER}/texts/${table}.txt)
  add_data(${table} COMMAND make_texts controls ${source} ${PROGRAM_FOLDER}/Lib ${file} DEPENDS make_texts ${source})
  set(rows ${CMAKE_CURRENT_BINARY_DIR}/generated/${table}.inc)
  add_custom_command(OUTPUT ${rows} COMMAND make_texts rows ${source} ${rows} DEPENDS make_texts ${source} VERBATIM)
  target_sources(${layer} PRIVATE ${rows})
  target_include_directories(${layer} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
