# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64
# libraries of Debian's multiarch (scripts/setup installs both). Programs are
# linked statically, so they run under qemu-aarch64-static with nothing else
# from the target: CTest and the tests that start the program go through it.
#
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
# pkg-config reads the target's .pc files (libedit's), not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# The Debian architecture that `make package` names in the package.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
