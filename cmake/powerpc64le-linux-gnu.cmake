# Cross build for 64-bit little-endian POWER Linux (ppc64el, whose long double
# is a pair of doubles) with Debian's cross compiler and the ppc64el libraries
# of Debian's multiarch (scripts/setup --other-platforms installs both).
# Programs are linked statically, so they run under qemu-ppc64le-static with
# nothing else from the target: CTest and the tests that start the program go
# through it.
#
#   cmake -S . -B build-ppc64el -DCMAKE_TOOLCHAIN_FILE=cmake/powerpc64le-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_C_COMPILER powerpc64le-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le-static)
# pkg-config reads the target's .pc files (libedit's), not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/powerpc64le-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# The Debian architecture that `make package` names in the package.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ppc64el)
