# kit_linux_cross_target(<processor> <triplet> <qemu>): the toolchain of a
# Linux target with Debian's cross compilers <triplet>-gcc and <triplet>-g++,
# whose C library lies under /usr/<triplet>. Programs and tests run under
# the qemu-user program <qemu>, which finds that library under the sysroot
# given by -L. A macro, so that the toolchain file that calls it sets the
# variables itself.
macro(kit_linux_cross_target processor triplet qemu)
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${processor})

  set(CMAKE_C_COMPILER ${triplet}-gcc)
  set(CMAKE_CXX_COMPILER ${triplet}-g++)

  set(KIT_TARGET_SYSROOT /usr/${triplet})
  set(CMAKE_FIND_ROOT_PATH ${KIT_TARGET_SYSROOT})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L ${KIT_TARGET_SYSROOT})
endmacro()
