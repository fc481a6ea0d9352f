# Linux on 64-bit POWER, little-endian (ppc64le), where long double is the
# IBM double-double: two doubles, 106 bits of mantissa, and none of the
# exponent range or the rounding of an IEEE format.
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
kit_linux_cross_target(ppc64le powerpc64le-linux-gnu qemu-ppc64le)
