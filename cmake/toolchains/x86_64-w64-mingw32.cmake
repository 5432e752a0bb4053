# 64-bit Windows, cross-built with MinGW-w64's compilers on POSIX threads (those that give C++'s
# own threads, as Qt for Windows is built with them), and run under wine64. Qt for Windows is
# the folder that script/windows-qt prints, given as DICETALLY_WINDOWS_QT.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages for Windows only: MinGW-w64's own and Qt's. The build
# machine's programs are run as they are.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DICETALLY_WINDOWS_QT)
list(APPEND CMAKE_PREFIX_PATH ${DICETALLY_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${DICETALLY_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's code generators (moc, rcc, uic) are the build machine's own, of the same Qt version.
set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine, whose tools generate code")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
  "CMake packages of QT_HOST_PATH's Qt")

# The folders of MinGW-w64's run-time DLLs that every program built here imports, C++'s and POSIX
# threads': the packages take them from there, and wine finds them there for the tests.
set(DICETALLY_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(folder ${path} DIRECTORY)
  list(APPEND DICETALLY_MINGW_RUNTIME ${folder})
endforeach()
list(REMOVE_DUPLICATES DICETALLY_MINGW_RUNTIME)

# ctest, and whatever else runs a built program, runs it under wine64 in a wine prefix of the
# build tree's own, with Qt's DLLs and the run time's (DICETALLY_WINDOWS_DLL_PATH).
string(JOIN ":" DICETALLY_WINDOWS_DLL_PATH ${DICETALLY_WINDOWS_QT}/bin ${DICETALLY_MINGW_RUNTIME})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../test_support/run_under_wine.sh
  ${CMAKE_BINARY_DIR}/wine ${DICETALLY_WINDOWS_DLL_PATH})
