# The programs look for "content" and "generated" beside themselves.

file(RELATIVE_PATH content_link ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/content)
file(CREATE_LINK ${content_link} ${CMAKE_BINARY_DIR}/content SYMBOLIC)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS tools/content/*.py content/text/*.tsv content/gamedatas/*.json)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/tables.stamp
  COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/content/generate.py ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tables.stamp
  DEPENDS ${table_sources}
  COMMENT "Generating tables and texts")
add_custom_target(generated-content ALL DEPENDS ${CMAKE_BINARY_DIR}/tables.stamp)
