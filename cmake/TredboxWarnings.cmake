# Our own code builds with the usual warnings; third-party headers come in as system
# headers. Warnings stop the build only with TREDBOX_WERROR (the test command sets it),
# so that people and packagers building with another compiler or build type are not
# stopped by a warning their compiler adds.
option(TREDBOX_WERROR "Treat warnings in Tredbox's own code as errors" OFF)

# C++ only: the Windows program's resource file goes to windres, which knows no -W.
function(tredbox_warnings target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic>")
  if(TREDBOX_WERROR)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
  endif()
endfunction()
