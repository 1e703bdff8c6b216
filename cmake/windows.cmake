# The Firebird of a Windows build (cmake/mingw-w64-x86_64.cmake), included by the top
# CMakeLists.txt in place of scripts/firebird-layout: no Windows Firebird is needed.
#
# Headers: Firebird's own, which are portable (ibase.h and firebird/Interface.h choose
# the Windows forms themselves), from a Firebird development tree on the host, Debian's
# firebird-dev by default. They are copied into the build tree, so that the compiler
# never sees the rest of the host's /usr/include.
set(TALVO_FIREBIRD_HEADERS /usr/include CACHE PATH
  "The directory of Firebird's ibase.h, ib_util.h, iberror.h and firebird/ (any platform's)")
set(FIREBIRD_INCLUDE_DIR ${CMAKE_BINARY_DIR}/firebird-include)
# System headers to the compiler, as /usr/include is on Linux: their warnings are not ours.
include_directories(SYSTEM ${FIREBIRD_INCLUDE_DIR})
foreach(header ibase.h ib_util.h iberror.h firebird/Interface.h)
  if(NOT EXISTS ${TALVO_FIREBIRD_HEADERS}/${header})
    message(FATAL_ERROR "no ${header} in TALVO_FIREBIRD_HEADERS=${TALVO_FIREBIRD_HEADERS} "
      "(Debian: scripts/ensure-packages installs firebird-dev)")
  endif()
endforeach()
foreach(header ibase.h ib_util.h iberror.h)
  configure_file(${TALVO_FIREBIRD_HEADERS}/${header} ${FIREBIRD_INCLUDE_DIR}/${header} COPYONLY)
endforeach()
file(GLOB TALVO_FIREBIRD_INTERFACE_HEADERS ${TALVO_FIREBIRD_HEADERS}/firebird/*.h)
foreach(header ${TALVO_FIREBIRD_INTERFACE_HEADERS})
  get_filename_component(name ${header} NAME)
  configure_file(${header} ${FIREBIRD_INCLUDE_DIR}/firebird/${name} COPYONLY)
endforeach()
message(STATUS "Windows x64: Firebird's headers from ${TALVO_FIREBIRD_HEADERS}")

# Libraries: import libraries for fbclient.dll and ib_util.dll, made by dlltool at
# configure time from the .def beside this file, which lists what talvo and its tests
# call of each. At run time the server's own DLLs serve; the unit tests have stand-ins
# (tests/helpers).
find_program(TALVO_DLLTOOL NAMES ${CMAKE_DLLTOOL} x86_64-w64-mingw32-dlltool REQUIRED)
set(TALVO_IMPORT_DIR ${CMAKE_BINARY_DIR}/import)
file(MAKE_DIRECTORY ${TALVO_IMPORT_DIR})
foreach(dll fbclient ib_util)
  set(def ${CMAKE_CURRENT_LIST_DIR}/windows/${dll}.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  string(TOUPPER ${dll}_LIBRARY variable)
  set(${variable} ${TALVO_IMPORT_DIR}/lib${dll}.dll.a)
  execute_process(COMMAND ${TALVO_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --output-lib ${${variable}}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${TALVO_DLLTOOL} could not make the import library of ${dll}.dll")
  endif()
endforeach()

# The Windows system libraries of the UUID generator's Windows forms: the hardware
# address (GetAdaptersAddresses) and the system's randomness (BCryptGenRandom). An
# import library adds to a program only the DLLs that it calls.
link_libraries(iphlpapi bcrypt)
