# Icon fonts and icon tables, from the npm packages that scripts/fetch-icon-fonts.sh installs into
# third_party/npm (git-ignored).
#  * The icon tables of dorvo_core are generated from the packages' name lists and font cmaps by
#    tools/gen_icon_tables.py into <build>/generated/icon_entries.cpp.
#  * The font files are copied to <build>/bin/fonts/, beside the dorvo executable; the client
#    loads <executable dir>/fonts/* at run time (a packed app folder carries the same fonts/ folder).
set(DORVO_NPM_MODULES ${CMAKE_SOURCE_DIR}/third_party/npm/node_modules)
set(DORVO_ICON_FONT_FILES
  ${DORVO_NPM_MODULES}/material-icons/iconfont/material-icons.woff
  ${DORVO_NPM_MODULES}/material-icons/iconfont/material-icons-outlined.woff
  ${DORVO_NPM_MODULES}/material-icons/iconfont/material-icons-round.woff
  ${DORVO_NPM_MODULES}/material-icons/iconfont/material-icons-sharp.woff
  ${DORVO_NPM_MODULES}/framework7-icons/fonts/Framework7Icons-Regular.ttf)
foreach(font IN LISTS DORVO_ICON_FONT_FILES)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Icon font missing: ${font}\nRun scripts/fetch-icon-fonts.sh (scripts/setup.sh runs it).")
  endif()
endforeach()

find_program(DORVO_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT DORVO_PYTHON3)
  find_program(DORVO_PYTHON3 NAMES python3 REQUIRED)
endif()

set(DORVO_ICON_ENTRIES ${CMAKE_BINARY_DIR}/generated/icon_entries.cpp)
add_custom_command(
  OUTPUT ${DORVO_ICON_ENTRIES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${DORVO_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/gen_icon_tables.py ${DORVO_NPM_MODULES} ${DORVO_ICON_ENTRIES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_icon_tables.py ${DORVO_ICON_FONT_FILES}
          ${DORVO_NPM_MODULES}/material-icons/css/_codepoints.scss
  COMMENT "Generating the icon tables"
  VERBATIM)
target_sources(dorvo_core PRIVATE ${DORVO_ICON_ENTRIES})

set(DORVO_FONTS_DIR ${CMAKE_BINARY_DIR}/bin/fonts)
set(DORVO_FONT_COPIES)
foreach(font IN LISTS DORVO_ICON_FONT_FILES)
  get_filename_component(name ${font} NAME)
  add_custom_command(
    OUTPUT ${DORVO_FONTS_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DORVO_FONTS_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${DORVO_FONTS_DIR}/${name}
    DEPENDS ${font}
    VERBATIM)
  list(APPEND DORVO_FONT_COPIES ${DORVO_FONTS_DIR}/${name})
endforeach()
add_custom_target(dorvo_fonts ALL DEPENDS ${DORVO_FONT_COPIES})
