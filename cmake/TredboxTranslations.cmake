# The English catalogue of the texts outside the windows (src/model/text_catalogue.h).
# The texts are marked in the code with TREDBOX_TEXT and TREDBOX_TEXT3, which Qt's lupdate
# reads as QT_TRANSLATE_NOOP and QT_TRANSLATE_NOOP3; their English forms are written in
# translations/tredbox_en.ts, a Qt Linguist file.
#   - tredbox_update_translations (a target) runs lupdate over src/ and brings the .ts
#     file up to date with the marks: new texts come in unfinished, removed ones go.
#   - The build writes the .ts file's messages into the model library as a table
#     (cmake/english_catalogue.py), so tredbox-cli reads English with no Qt and no file.
#   - The test english_catalogue_current fails when the .ts file is not what lupdate
#     would make of the code.
set(TREDBOX_ENGLISH_TS ${PROJECT_SOURCE_DIR}/translations/tredbox_en.ts)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Debian's qt6-l10n-tools puts lupdate beside Qt's other tools, not on the path.
find_program(TREDBOX_LUPDATE NAMES lupdate HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CACHE)

# tredbox_english_catalogue(target): compiles the catalogue of the .ts file into target.
function(tredbox_english_catalogue target)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/english_catalogue.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/english_catalogue.py ${TREDBOX_ENGLISH_TS} ${output}
    DEPENDS ${TREDBOX_ENGLISH_TS} ${PROJECT_SOURCE_DIR}/cmake/english_catalogue.py
    COMMENT "English catalogue from translations/tredbox_en.ts"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

if(TREDBOX_LUPDATE)
  # lupdate's options are in cmake/english_catalogue_lupdate.cmake, for the target and the test alike.
  add_custom_target(tredbox_update_translations
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${TREDBOX_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/english_catalogue_lupdate.cmake
    COMMENT "lupdate: translations/tredbox_en.ts from the marked texts of src/"
    VERBATIM)
else()
  message(STATUS "lupdate not found (Debian: qt6-l10n-tools): no tredbox_update_translations, "
                 "no test that the English catalogue is current")
endif()

# tredbox_window_translations(target): lrelease compiles the same .ts file into the
# windows' translation, which goes among target's resources as
# :/translations/tredbox_en.qm (ui/common/window_translation.h loads it). lrelease runs
# on the build machine, so the Windows cross build compiles it the same way.
find_program(TREDBOX_LRELEASE NAMES lrelease HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CACHE)
function(tredbox_window_translations target)
  if(NOT TREDBOX_LRELEASE)
    message(FATAL_ERROR "lrelease not found (Debian: qt6-l10n-tools); the windows' English needs it")
  endif()
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/tredbox_en.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translations
    COMMAND ${TREDBOX_LRELEASE} -silent -nounfinished ${TREDBOX_ENGLISH_TS} -qm ${qm}
    DEPENDS ${TREDBOX_ENGLISH_TS}
    COMMENT "lrelease: the windows' English from translations/tredbox_en.ts"
    VERBATIM)
  set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS tredbox_en.qm)
  qt_add_resources(${target} tredbox_window_translations PREFIX /translations FILES ${qm})
endfunction()
