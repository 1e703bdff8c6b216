# Windows x64 from a Debian host (MinGW-w64, the POSIX thread model that std::mutex and
# std::thread need):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# makes talvo.dll. Firebird's headers are its portable ones (Debian's firebird-dev), the
# client libraries are linked through import libraries made at build time
# (cmake/windows.cmake), so no Windows Firebird is needed to build. The unit tests run
# under wine64 (tests/helpers/wine-run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TALVO_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TALVO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVO_MINGW}-windres)
set(CMAKE_DLLTOOL ${TALVO_MINGW}-dlltool)

# The C and C++ runtimes and winpthread linked in: talvo.dll and the test programs need
# no MinGW DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

set(CMAKE_FIND_ROOT_PATH /usr/${TALVO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
