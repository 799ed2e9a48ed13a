# The code highlighter, from the highlight.js package that scripts/fetch-highlighter.sh installs
# into third_party/npm/highlight (git-ignored).
#  * The code colour themes of dorvo_core are generated from the package's theme style sheets by
#    tools/gen_code_themes.mjs into <build>/generated/code_theme_entries.cpp.
#  * The highlighter's scripts (core and one file per grammar, with languages.json) are laid out
#    by tools/gen_highlight_runtime.mjs in <build>/bin/highlight/, beside the dorvo executable; the
#    client's worker loads them from <executable dir>/highlight at run time.
set(DORVO_HIGHLIGHT_PACKAGE ${CMAKE_SOURCE_DIR}/third_party/npm/highlight/node_modules/highlight.js)
if(NOT EXISTS ${DORVO_HIGHLIGHT_PACKAGE}/package.json)
  message(FATAL_ERROR "Highlighter missing: ${DORVO_HIGHLIGHT_PACKAGE}\nRun scripts/fetch-highlighter.sh (scripts/setup.sh runs it).")
endif()
find_program(DORVO_NODE node REQUIRED)

file(GLOB DORVO_CODE_THEME_SHEETS CONFIGURE_DEPENDS ${DORVO_HIGHLIGHT_PACKAGE}/styles/*.css ${DORVO_HIGHLIGHT_PACKAGE}/styles/base16/*.css)
set(DORVO_CODE_THEME_ENTRIES ${CMAKE_BINARY_DIR}/generated/code_theme_entries.cpp)
add_custom_command(
  OUTPUT ${DORVO_CODE_THEME_ENTRIES}
  COMMAND ${DORVO_NODE} ${CMAKE_SOURCE_DIR}/tools/gen_code_themes.mjs ${DORVO_HIGHLIGHT_PACKAGE}/styles ${DORVO_CODE_THEME_ENTRIES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_code_themes.mjs ${DORVO_CODE_THEME_SHEETS}
  COMMENT "Generating the code colour themes"
  VERBATIM)
target_sources(dorvo_core PRIVATE ${DORVO_CODE_THEME_ENTRIES})

set(DORVO_HIGHLIGHT_DIR ${CMAKE_BINARY_DIR}/bin/highlight)
set(DORVO_HIGHLIGHT_STAMP ${CMAKE_BINARY_DIR}/generated/highlight-runtime.stamp)
add_custom_command(
  OUTPUT ${DORVO_HIGHLIGHT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DORVO_HIGHLIGHT_DIR}
  COMMAND ${DORVO_NODE} ${CMAKE_SOURCE_DIR}/tools/gen_highlight_runtime.mjs ${DORVO_HIGHLIGHT_PACKAGE} ${DORVO_HIGHLIGHT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${DORVO_HIGHLIGHT_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_highlight_runtime.mjs ${DORVO_HIGHLIGHT_PACKAGE}/package.json
  COMMENT "Laying out the code highlighter"
  VERBATIM)
add_custom_target(dorvo_highlight_runtime ALL DEPENDS ${DORVO_HIGHLIGHT_STAMP})
