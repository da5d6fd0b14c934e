# Cross-builds for 64-bit Windows with Debian's MinGW-w64, and runs the tests under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# Without the suffix, Debian picks a variant whose library lacks std::thread and std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# About one start in three thousand fails when the address space is laid out at random: Wine then
# finds taken the fixed address where it maps data that it shares with its server.
set(CMAKE_CROSSCOMPILING_EMULATOR setarch -R wine)

# Debian has GoogleTest for this target as sources only.
set(ZQDOX_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "Where to build GoogleTest from")
