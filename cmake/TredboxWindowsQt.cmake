# A static Qt for Windows (scripts/build-windows-qt.sh) links its plugins into each program
# instead of loading them from a folder beside it: the native Windows platform and the
# Windows style, and whatever else a program names (the test program: the minimal
# platform, which needs no display). With a shared Qt the plugins load at run time and
# this does nothing.
function(tredbox_import_windows_qt_plugins target)
  get_target_property(core_type Qt6::Core TYPE)
  if(NOT core_type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  qt_import_plugins(${target} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin ${ARGN})
endfunction()
