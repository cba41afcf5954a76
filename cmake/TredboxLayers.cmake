# The source folders are layers: each folder under src/ is one static library,
# tredbox_<folder>, that links only the folders below it which docs/architecture.md's
# table lets it use. Two checks hold the build to that table:
#   - at configure time, tredbox_check_layer_links() compares every layer target's links
#     (and those of the two programs) with the table's row for its folder;
#   - at build time, each layer is linked whole (every object, used or not) into a small
#     program together with only what it declares, so a call into a folder it does not
#     link leaves an undefined symbol and the linker refuses it.

# tredbox_layer(folder [EXCLUDE regex...]): the library of src/<folder>, from every source
# below that folder (new files join by themselves), the platform's own files chosen by
# name (TredboxPlatformSources.cmake). EXCLUDE drops sources whose path below the folder
# matches one of the regexes.
function(tredbox_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  tredbox_platform_sources(sources)
  foreach(regex IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${regex}$")
  endforeach()
  add_library(tredbox_${folder} STATIC ${sources})
  # Every header is named from src/: "model/pedal_record.h".
  target_include_directories(tredbox_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY TREDBOX_LAYER_TARGETS tredbox_${folder})
  tredbox_warnings(tredbox_${folder})
endfunction()

# The table's rows: for each folder, the folders it may use, read from the last column of
# the rows that begin with `src/<folder>/`. Sets TREDBOX_LAYER_FOLDERS and
# TREDBOX_LAYER_ALLOWED_<folder> in the caller.
function(tredbox_read_layer_table table)
  file(READ ${table} text)
  # A list separator inside a cell would split the row.
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "\n\\| `src/[a-z]+/` \\|[^\n]*" rows "${text}")
  set(folders)
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^\n\\| `src/([a-z]+)/` \\|.*\\| ([^|]*) \\|$")
      message(FATAL_ERROR "${table}: a layer row whose last cell cannot be read:${row}")
    endif()
    set(folder ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "`[a-z]+`" allowed "${CMAKE_MATCH_2}")
    string(REPLACE "`" "" allowed "${allowed}")
    list(APPEND folders ${folder})
    set(TREDBOX_LAYER_ALLOWED_${folder} ${allowed} PARENT_SCOPE)
  endforeach()
  if(NOT folders)
    message(FATAL_ERROR "${table}: no layer table (rows beginning with | `src/<folder>/` |)")
  endif()
  set(TREDBOX_LAYER_FOLDERS ${folders} PARENT_SCOPE)
endfunction()

# The folders a target may link, from the table; the programs count as their folder.
function(tredbox_layer_folder_of target out_var)
  if(target MATCHES "^tredbox_([a-z]+)$")
    set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(target STREQUAL "tredbox")
    set(${out_var} app PARENT_SCOPE)
  elseif(target STREQUAL "tredbox-cli")
    set(${out_var} cli PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${target}: not a layer or program target")
  endif()
endfunction()

# Fails the configuration on any link that the table does not allow: a layer or program
# that links one of our libraries outside its row (an upward or sideways link, or a test
# helper), or a Qt library from a folder that never uses Qt.
function(tredbox_check_layer_links table)
  tredbox_read_layer_table(${table})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST TREDBOX_LAYER_FOLDERS)
      message(FATAL_ERROR "src/${entry}/ has no row in ${table}: add it to the layer table")
    endif()
  endforeach()

  get_property(layers GLOBAL PROPERTY TREDBOX_LAYER_TARGETS)
  set(checked ${layers})
  foreach(program tredbox tredbox-cli)
    if(TARGET ${program})
      list(APPEND checked ${program})
    endif()
  endforeach()
  set(errors)
  foreach(target IN LISTS checked)
    tredbox_layer_folder_of(${target} folder)
    if(NOT folder IN_LIST TREDBOX_LAYER_FOLDERS)
      list(APPEND errors "${target}: src/${folder}/ has no row in ${table}")
      continue()
    endif()
    # PRIVATE links are in LINK_LIBRARIES, PUBLIC ones in both, INTERFACE ones (and, on a
    # static library, the PRIVATE ones again as $<LINK_ONLY:...>) in the interface.
    get_target_property(own_links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    set(links)
    foreach(link IN LISTS own_links interface_links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "-NOTFOUND$" AND NOT link STREQUAL "")
        list(APPEND links ${link})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES links)
    set(row "${TREDBOX_LAYER_ALLOWED_${folder}}")
    if(row STREQUAL "")
      set(row "nothing of ours")
    endif()
    string(REPLACE ";" ", " row "${row}")
    foreach(link IN LISTS links)
      if(link MATCHES "^${target}_resources_[0-9]+$")
        # The layer's own resources, which qt_add_resources puts into an object library.
        continue()
      elseif(link MATCHES "^tredbox")
        # Our libraries: only a layer of the row, never a test helper or an unknown name.
        set(below "")
        if(link IN_LIST layers AND link MATCHES "^tredbox_([a-z]+)$")
          set(below ${CMAKE_MATCH_1})
        endif()
        if(below STREQUAL folder)
          continue()
        endif()
        if(below STREQUAL "" OR NOT below IN_LIST TREDBOX_LAYER_ALLOWED_${folder})
          list(APPEND errors "${target} (src/${folder}/) links ${link}, which its row does not allow (it allows ${row})")
        endif()
      elseif(link MATCHES "^Qt[0-9]*::" AND folder MATCHES "^(model|device)$")
        list(APPEND errors "${target} (src/${folder}/) links ${link}: src/${folder}/ never uses Qt")
      endif()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Links that break the layer rules of ${table}:\n  ${text}")
  endif()
endfunction()

# One small program per layer that links the layer's every object and, through the layer,
# only what it declares: building it is the linker's check that no object calls into a
# folder the layer does not link.
function(tredbox_layer_link_checks)
  set(main ${PROJECT_BINARY_DIR}/layer_link_check_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  get_property(layers GLOBAL PROPERTY TREDBOX_LAYER_TARGETS)
  foreach(layer IN LISTS layers)
    add_executable(${layer}_link_check ${main})
    target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endfunction()
