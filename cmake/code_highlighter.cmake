# The code highlighter, from the highlight.js package that scripts/fetch-highlighter.sh installs
# into third_party/npm/highlight (git-ignored).
#  * The code colour themes of dorvo_core are generated from the package's theme style sheets by
#    tools/gen_code_themes.mjs into <build>/generated/code_theme_entries.cpp.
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

