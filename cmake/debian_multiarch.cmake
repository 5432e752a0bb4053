# What every cross build for a Debian architecture shares, included by the toolchain file of
# each, which names the target first: its GNU triplet (dicetally_triplet), CMAKE_SYSTEM_PROCESSOR
# and the emulator that runs its programs here (dicetally_emulator). The compiler is Debian's
# cross compiler for the triplet, the libraries are the target architecture's packages installed
# beside the machine's own through Debian's multiarch, and Qt's code generators (moc, rcc) are
# the machine's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${dicetally_triplet})
set(CMAKE_CXX_COMPILER ${dicetally_triplet}-g++)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# The translations' tools run here too: Qt looks for them only beside the target's own packages.
set(Qt6LinguistTools_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools)
# ctest runs every test program under qemu-user, and the desktop tests start the program through
# it: the machine has no binfmt handler that would do it unasked.
set(CMAKE_CROSSCOMPILING_EMULATOR ${dicetally_emulator})
