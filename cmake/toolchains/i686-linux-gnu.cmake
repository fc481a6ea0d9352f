# Linux on 32-bit x86 (i686, x87 long double). Every executable, tests
# included, is linked statically, so that it runs natively on an x86-64
# Linux kernel without a 32-bit C library installed there: no emulator.
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
kit_linux_cross_target(i686 i686-linux-gnu qemu-i386)
unset(CMAKE_CROSSCOMPILING_EMULATOR)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
