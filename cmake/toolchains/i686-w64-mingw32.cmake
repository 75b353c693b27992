# Windows on i686, built here with Debian's mingw-w64 compilers of the POSIX thread model (the one
# std::thread needs). The programs are linked statically: each is one .exe with nothing beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(POLINOM_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
