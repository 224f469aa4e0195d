# Every layer of src/ is a library of its own, and its Win32 shell another beside it. Each is compiled against a
# view of src/ that holds only the layer itself and the layers below it (links into the source tree, made at
# configure time), so an include that points the wrong way does not compile; each links only the libraries below
# it. Where the file system can't make the links (on Windows without the right to), the view is the whole of src/;
# the builds on Linux, the test command's among them, still refuse the wrong way.
#
#   orvanta_layer(<target> VIEW <layer>... SOURCES <file>... [LINKS <target>...])
#
# VIEW names the folders of src/ the library may include, its own first.
function(orvanta_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "VIEW;SOURCES;LINKS")
  add_library(${target} STATIC ${arg_SOURCES})
  set(view ${PROJECT_BINARY_DIR}/layer-views/${target})
  set(include_root ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(layer IN LISTS arg_VIEW)
    if(NOT IS_SYMLINK ${view}/${layer})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${view}/${layer} SYMBOLIC RESULT failed)
      if(failed)
        set(include_root ${PROJECT_SOURCE_DIR}/src)
      endif()
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${include_root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()
