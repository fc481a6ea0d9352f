# Linux on 32-bit x86 (i686, x87 long double), with Debian's cross
# compilers. Every executable, tests included, is linked statically, so that
# it runs natively on an x86-64 Linux kernel without a 32-bit C library
# installed there: no emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

set(KIT_TARGET_SYSROOT /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${KIT_TARGET_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
