# Cross build for IBM Z (s390x, big-endian) Linux with Debian's cross
# compiler, which brings the target's C library. The other libraries cannot
# come through Debian's multiarch here (see scripts/setup): they are the
# target's packages unpacked into a private root, S390X_ROOT
# (/opt/scicalc/s390x-root unless given). Programs are linked statically and
# run under qemu-s390x-static: CTest and the tests that start the program go
# through it.
#
#   scripts/setup --other-platforms
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
if(DEFINED ENV{S390X_ROOT})
  set(SCICALC_TARGET_ROOT $ENV{S390X_ROOT})
else()
  set(SCICALC_TARGET_ROOT /opt/scicalc/s390x-root)
endif()
if(NOT EXISTS ${SCICALC_TARGET_ROOT}/usr/include/histedit.h)
  message(FATAL_ERROR "the s390x libraries are missing from ${SCICALC_TARGET_ROOT}: scripts/setup --other-platforms unpacks them")
endif()
# Headers and libraries from the private root beside the compiler's own;
# GoogleTest's CMake files are found there too.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${SCICALC_TARGET_ROOT}/usr/include/s390x-linux-gnu -isystem ${SCICALC_TARGET_ROOT}/usr/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -L${SCICALC_TARGET_ROOT}/usr/lib/s390x-linux-gnu")
set(CMAKE_FIND_ROOT_PATH ${SCICALC_TARGET_ROOT} /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x-static)
# pkg-config reads the root's .pc files (libedit's) and puts the root before
# the paths they name.
set(ENV{PKG_CONFIG_LIBDIR} ${SCICALC_TARGET_ROOT}/usr/lib/s390x-linux-gnu/pkgconfig:${SCICALC_TARGET_ROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${SCICALC_TARGET_ROOT})
# The Debian architecture that `make package` names in the package.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE s390x)
