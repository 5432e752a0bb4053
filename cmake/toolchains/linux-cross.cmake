# Cross-building for one of the Linux architectures in linux-architectures, named by
# DICETALLY_ARCHITECTURE (Debian's name: arm64, armhf...). The compiler is Debian's cross
# compiler for the architecture's GNU triplet, the libraries are the architecture's packages
# installed beside the machine's own through Debian's multiarch, and Qt's code generators (moc,
# rcc) and translation tools are the machine's.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DICETALLY_ARCHITECTURE)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/linux-architectures architectures REGEX "^[^#]")
foreach(line IN LISTS architectures)
  string(REGEX REPLACE " +" ";" fields "${line}")
  list(GET fields 0 name)
  if(name STREQUAL DICETALLY_ARCHITECTURE)
    list(GET fields 1 triplet)
    list(GET fields 2 processor)
    list(GET fields 3 emulator)
    list(GET fields 4 protection)
  endif()
endforeach()
if(NOT triplet)
  message(FATAL_ERROR "DICETALLY_ARCHITECTURE is \"${DICETALLY_ARCHITECTURE}\", which is none of "
    "the architectures in ${CMAKE_CURRENT_LIST_DIR}/linux-architectures")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# The translations' tools run here too: Qt looks for them only beside the target's own packages.
set(Qt6LinguistTools_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools)
# ctest runs every test program under qemu-user, on the architecture's oldest CPU, and the
# desktop tests start the program through it: the machine has no binfmt handler that would do it
# unasked.
string(REPLACE ":" ";-cpu;" emulator "${emulator}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
# The architecture's own control-flow protection, for the hardened packages (package-cross).
if(NOT protection STREQUAL "-")
  set(DICETALLY_CONTROL_FLOW_PROTECTION ${protection})
endif()
