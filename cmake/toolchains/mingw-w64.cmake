# Cross-compiling for 64-bit Windows with MinGW-w64 on Debian. The -posix
# variant of the compilers is the one whose C++ library has every thread and
# synchronisation facility; static linking puts its thread library into each
# .exe, so the programs need no DLL beyond those of the system.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable, tests included, carries its C++ library, so that neither
# a Windows test system nor Wine needs a DLL of the compiler's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
