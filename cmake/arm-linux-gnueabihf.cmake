# Cross-building for armhf: 32-bit Raspberry Pi OS or Debian on a Pi 2 or later. The tests run
# on the oldest CPU that Debian's armhf code runs on, the first Pi 2's Cortex-A7 (ARMv7).
set(dicetally_triplet arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(dicetally_emulator qemu-arm -cpu cortex-a7)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
