# The programs look for "content" and "generated" beside themselves.

file(RELATIVE_PATH content_link ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/content)
file(CREATE_LINK ${content_link} ${CMAKE_BINARY_DIR}/content SYMBOLIC)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS tools/content/*.py content/text/*.tsv content/gamedatas/*.json
     content/character/*.wardrobe content/equip/*.looks)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/tables.stamp
  COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/content/generate.py ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tables.stamp
  DEPENDS ${table_sources}
  COMMENT "Generating tables and texts")

# The synthesiser is optimised and left uninstrumented in every build, since every build waits for it.
file(GLOB synth_sources CONFIGURE_DEPENDS tools/synth/*.cpp)
add_executable(sunny-synth ${synth_sources})
target_compile_options(sunny-synth PRIVATE -O2 -fno-sanitize=all)
file(GLOB sound_sources CONFIGURE_DEPENDS content/sounds/*.sound)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sounds.stamp
  COMMAND sunny-synth ${CMAKE_BINARY_DIR}/generated/sounds ${sound_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sounds.stamp
  DEPENDS sunny-synth ${sound_sources}
  COMMENT "Synthesising sounds")

add_custom_target(generated-content ALL DEPENDS ${CMAKE_BINARY_DIR}/tables.stamp ${CMAKE_BINARY_DIR}/sounds.stamp)
