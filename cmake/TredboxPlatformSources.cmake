# Sources that exist for one platform carry it in their name: win32_name.cpp and
# name_win32.cpp build only for Windows, name_posix.cpp only elsewhere. A test takes its
# source's name, so name_win32_test.cpp and name_posix_test.cpp follow the same rule.
function(tredbox_platform_sources list_var)
  set(sources ${${list_var}})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix(_test)?\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "(/win32_[^/]*|_win32|_win32_test)\\.cpp$")
  endif()
  set(${list_var} ${sources} PARENT_SCOPE)
endfunction()
