# Windows on x86_64, built here with Debian's mingw-w64 compilers of the POSIX thread model (the one
# std::thread needs). The programs are linked statically: each is one .exe with nothing beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(POLINOM_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
