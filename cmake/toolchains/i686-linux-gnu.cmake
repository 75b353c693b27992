# Linux on i686, built with Debian's cross compiler (g++-i686-linux-gnu) and run here under
# qemu-user (qemu-user-static): the nearest this machine comes to the x86 Windows program, whose own
# code (a 4-byte size_t, 32-bit pointer sums) is otherwise run nowhere. No window system: the
# component, the class library and polinom-cli, with their tests.
#
# The programs are linked statically, so that no i386 libraries need be installed; the emulator
# runs them without the kernel's help (binfmt_misc), and CTest starts every test program through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(POLINOM_QEMU_I386 qemu-i386-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${POLINOM_QEMU_I386})
