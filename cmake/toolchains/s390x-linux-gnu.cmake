# Linux on s390x (big-endian, 128-bit long double).
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
kit_linux_cross_target(s390x s390x-linux-gnu qemu-s390x)
