# Runs lupdate over src/ for the English catalogue (cmake/TredboxTranslations.cmake):
#   cmake -DLUPDATE=PATH -DSOURCE_DIR=DIR -P cmake/english_catalogue_lupdate.cmake
#       brings translations/tredbox_en.ts up to date with the marked texts;
#   cmake -DLUPDATE=PATH -DSOURCE_DIR=DIR -DCHECK_COPY=FILE -P ...
#       updates a copy of it in FILE instead, and fails when the copy comes out otherwise
#       than the file is: a text marked, changed or removed in the code and not yet in the
#       .ts file, or the .ts file edited into a form lupdate would not keep.
# The marks TREDBOX_TEXT and TREDBOX_TEXT3 are read as QT_TRANSLATE_NOOP and
# QT_TRANSLATE_NOOP3. No line numbers are kept, so moving code changes nothing.
set(options
    -tr-function-alias QT_TRANSLATE_NOOP+=TREDBOX_TEXT,QT_TRANSLATE_NOOP3+=TREDBOX_TEXT3
    -locations none -no-obsolete -source-language ja -target-language en -silent)
set(ts ${SOURCE_DIR}/translations/tredbox_en.ts)
set(target ${ts})
if(CHECK_COPY)
  file(COPY_FILE ${ts} ${CHECK_COPY})
  set(target ${CHECK_COPY})
endif()
execute_process(COMMAND ${LUPDATE} ${options} src -ts ${target}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
if(CHECK_COPY)
  file(READ ${ts} kept)
  file(READ ${CHECK_COPY} made)
  if(NOT kept STREQUAL made)
    execute_process(COMMAND diff -u ${ts} ${CHECK_COPY})
    message(FATAL_ERROR "translations/tredbox_en.ts is not what lupdate makes of the marked texts of src/ "
                        "(the differences are above). Run: cmake --build BUILD --target tredbox_update_translations, "
                        "then write the English of every message marked unfinished.")
  endif()
endif()
