# Run by cmake --install before it installs anything: writes TALVO_INSTALL_DIRECTORIES_FILE,
# the directories that this install makes (each destination in TALVO_INSTALL_DIRECTORIES
# and its parents, as far as they do not exist yet) and talvo's own ones
# (TALVO_OWN_DIRECTORIES), without DESTDIR, as install_manifest.txt names the files. The
# uninstall target (packaging/uninstall.cmake) removes them when they are empty.
function(destination dir out)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

set(made "")
foreach(dir ${TALVO_INSTALL_DIRECTORIES})
  destination("${dir}" dir)
  while(NOT EXISTS "$ENV{DESTDIR}${dir}" AND NOT dir STREQUAL "/" AND NOT dir STREQUAL "")
    list(APPEND made "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
endforeach()
foreach(dir ${TALVO_OWN_DIRECTORIES})
  destination("${dir}" dir)
  list(APPEND made "${dir}")
endforeach()
list(REMOVE_DUPLICATES made)
string(REPLACE ";" "\n" made "${made}")
file(WRITE "${TALVO_INSTALL_DIRECTORIES_FILE}" "${made}\n")
