# Linux on 64-bit RISC-V (riscv64, little-endian, 128-bit IEEE long double
# computed in software).
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
kit_linux_cross_target(riscv64 riscv64-linux-gnu qemu-riscv64)
