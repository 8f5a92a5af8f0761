# Fails when a source of DIR includes a header of a layer it must not use.
#   cmake -DDIR=<folder> -DFORBIDDEN=<folder|folder...> -DSTAMP=<file> -P CheckIncludes.cmake
# Folders under DIR count as DIR (forms/lab/ as forms/).
file(GLOB_RECURSE _files ${DIR}/*.h ${DIR}/*.cpp)
set(_bad "")
foreach(_file IN LISTS _files)
  file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${FORBIDDEN})/")
  foreach(_line IN LISTS _lines)
    list(APPEND _bad "${_file}: ${_line}")
  endforeach()
endforeach()
if(_bad)
  list(JOIN _bad "\n  " _text)
  message(FATAL_ERROR "${DIR} may not include ${FORBIDDEN}/ (see CONTRIBUTING.md):\n  ${_text}")
endif()
file(TOUCH ${STAMP})
