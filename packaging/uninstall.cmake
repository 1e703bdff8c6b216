# cmake -DBUILD=DIR -P packaging/uninstall.cmake (the uninstall target): removes what the
# last cmake --install from DIR put, the files of DIR/install_manifest.txt (the module and
# its copy, the scripts, the talvo-declare link), then the directories it made
# (DIR/install_directories.txt) where they are empty, the deepest first; the bytecode that
# running the installed talvo-declare left in share/talvo/lib goes with them. Both lists
# name paths without DESTDIR: give the install's DESTDIR to the uninstall too.
foreach(list install_manifest install_directories)
  if(NOT EXISTS "${BUILD}/${list}.txt")
    message(FATAL_ERROR "no ${BUILD}/${list}.txt: nothing was installed from this build")
  endif()
  file(STRINGS "${BUILD}/${list}.txt" ${list})
endforeach()
foreach(file ${install_manifest})
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
# The deepest first: sorted in reverse, a directory comes before its parent.
list(SORT install_directories)
list(REVERSE install_directories)
foreach(dir ${install_directories})
  set(dir "$ENV{DESTDIR}${dir}")
  if(dir MATCHES "/share/talvo/lib$" AND IS_DIRECTORY "${dir}/__pycache__")
    file(REMOVE_RECURSE "${dir}/__pycache__")
  endif()
  file(GLOB left "${dir}/*" "${dir}/.*")
  if(IS_DIRECTORY "${dir}" AND NOT left)
    message(STATUS "Removing: ${dir}/")
    file(REMOVE_RECURSE "${dir}")
  endif()
endforeach()
