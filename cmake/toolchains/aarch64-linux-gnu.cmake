# Linux on aarch64 (little-endian, 128-bit long double).
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
kit_linux_cross_target(aarch64 aarch64-linux-gnu qemu-aarch64)
