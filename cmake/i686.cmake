# 32-bit x86 Linux from a 64-bit Debian host (g++-multilib):
#   cmake -S . -B build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/i686.cmake
# SSE2 steps, so that double rounds as double and never keeps x87 excess precision;
# a 64-bit time_t, so that the C library's time conversions reach every year to 9999.
# The i386 libraries are found in the system's i386 tree and in TALVO_I386_ROOT, where
# `scripts/ensure-packages --i386 DIR` unpacks what does not co-install with the 64-bit
# packages (default: i386-root in the build tree).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(TALVO_I386_FLAGS "-m32 -msse2 -mfpmath=sse -D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64")
set(CMAKE_C_FLAGS_INIT "${TALVO_I386_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${TALVO_I386_FLAGS}")

if(NOT DEFINED TALVO_I386_ROOT)
  set(TALVO_I386_ROOT "${CMAKE_BINARY_DIR}/i386-root")
endif()
list(APPEND CMAKE_PREFIX_PATH "${TALVO_I386_ROOT}/usr")
