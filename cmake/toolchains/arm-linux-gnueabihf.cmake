# Linux on 32-bit ARM with hardware floating point (armhf, where long double
# is a plain double).
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
kit_linux_cross_target(armv7l arm-linux-gnueabihf qemu-arm)
