# Cross-building for arm64: 64-bit Raspberry Pi OS or Debian on a Pi 3, 4, 5 or Zero 2. The
# tests run on the oldest CPU of those, the Cortex-A53.
set(dicetally_triplet aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(dicetally_emulator qemu-aarch64 -cpu cortex-a53)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
