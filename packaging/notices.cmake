# scicalc_write_notices(OUTPUT COMPONENT...): writes the notices file of a
# program that links the named components statically: for each its name, what
# it is for, its licence, the Debian package (and version) its static archive
# came from and where its source is, then the licence texts, taken from that
# package's copyright file. The components are the names kept beside the link
# libraries in CMakeLists.txt, so the file lists what the program links.

# name; archive (found through the compiler, or in the target's root);
# Debian binary package holding it; licence; upstream; Debian source package;
# the licences whose full texts the copyright file leaves to Debian's
# /usr/share/common-licenses, and which the notices therefore carry.
set(scicalc_component_glibc "GNU C Library (glibc), the C library and its start-up code" libc.a ""
    "LGPL-2.1-or-later, a few files under other free licences (see its copyright file)"
    "https://sourceware.org/glibc/" glibc "LGPL-2.1 GPL-2")
set(scicalc_component_gcc "GCC's C++ library (libstdc++) and run-time support (libgcc)" libstdc++.a ""
    "GPL-3.0-or-later with the GCC Runtime Library Exception 3.1"
    "https://gcc.gnu.org/" gcc-12 GPL-3)
set(scicalc_component_libedit "libedit, the line editor at a terminal" libedit.a libedit-dev
    "BSD-3-Clause"
    "https://thrysoee.dk/editline/" libedit "")
set(scicalc_component_ncurses "ncurses' terminfo library (libtinfo), which clears the screen" libtinfo.a libncurses-dev
    "X11 (MIT/X11)"
    "https://invisible-island.net/ncurses/" ncurses "")
set(scicalc_component_libbsd "libbsd, BSD functions that libedit uses" libbsd.a libbsd-dev
    "BSD-3-Clause, BSD-2-Clause and other BSD-style, ISC and MIT-style licences (see its copyright file)"
    "https://libbsd.freedesktop.org/" libbsd "")
set(scicalc_component_libmd "libmd, message digests that libbsd uses" libmd.a libmd-dev
    "BSD-3-Clause, BSD-2-Clause, ISC and public domain (see its copyright file)"
    "https://www.hadrons.org/software/libmd/" libmd "")
set(scicalc_component_mpfr "GNU MPFR, correctly rounded floating-point arithmetic (the portable extended type)" libmpfr.a libmpfr-dev
    "LGPL-3.0-or-later"
    "https://www.mpfr.org/" mpfr4 "LGPL-3 GPL-3")
set(scicalc_component_gmp "GNU MP (GMP), the whole-number arithmetic beneath MPFR" libgmp.a libgmp-dev
    "LGPL-3.0-or-later, or GPL-2.0-or-later"
    "https://gmplib.org/" gmp "LGPL-3 GPL-2 GPL-3")

# The Debian architecture the program is built for.
function(scicalc_debian_architecture out)
  if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    set(${out} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} PARENT_SCOPE)
  else()
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    set(${out} ${arch} PARENT_SCOPE)
  endif()
endfunction()

function(scicalc_write_notices output)
  scicalc_debian_architecture(arch)
  set(text "Notices of the components linked into this scicalc program\n")
  string(APPEND text "============================================================\n\n")
  string(APPEND text "This build of scicalc is a statically linked program: besides scicalc's own\n"
                     "code (MIT licence, see the copyright file) it holds parts of the libraries\n"
                     "below, each under its own licence. Their source is where each entry says;\n"
                     "scicalc's own source, from which the program can be built and linked again\n"
                     "with changed or other versions of these libraries (`scripts/setup && make\n"
                     "build`, or the object files of its build tree), is the project's repository.\n")
  set(texts "")
  set(common_licences "")
  foreach(component IN LISTS ARGN)
    if(NOT DEFINED scicalc_component_${component})
      message(FATAL_ERROR "no notice is known for the linked component '${component}' (packaging/notices.cmake)")
    endif()
    list(GET scicalc_component_${component} 0 name)
    list(GET scicalc_component_${component} 1 archive)
    list(GET scicalc_component_${component} 2 package)
    list(GET scicalc_component_${component} 3 licence)
    list(GET scicalc_component_${component} 4 upstream)
    list(GET scicalc_component_${component} 5 source)
    list(GET scicalc_component_${component} 6 common)
    separate_arguments(common)
    list(APPEND common_licences ${common})
    # The package that holds the archive, and its version: from dpkg where the
    # archive is the compiler's own or a package installed here; from the
    # list of the private root's packages where it came from there.
    set(version "")
    set(copyright "")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${archive} OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
      get_filename_component(path "${path}" REALPATH)
      execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE
                      ERROR_QUIET RESULT_VARIABLE status)
      if(status EQUAL 0)
        string(REGEX REPLACE ":.*$" "" owner "${owner}")
        set(package ${owner})
      endif()
    endif()
    if(SCICALC_TARGET_ROOT AND package AND EXISTS ${SCICALC_TARGET_ROOT}/.packages)
      file(STRINGS ${SCICALC_TARGET_ROOT}/.packages lines)
      foreach(line IN LISTS lines)
        string(FIND "${line}" "${package}:${arch}: " at)
        if(at EQUAL 0)
          string(REGEX REPLACE "^[^ ]* " "" version "${line}")
          set(source "${source}=${version}")
          set(copyright ${SCICALC_TARGET_ROOT}/usr/share/doc/${package}/copyright)
        endif()
      endforeach()
    endif()
    if(NOT version AND package)
      foreach(form ${package}:${arch} ${package})
        execute_process(COMMAND dpkg-query -W -f=\${Version} ${form} OUTPUT_VARIABLE version ERROR_QUIET)
        if(version)
          # The source package it was built from, which a cross compiler's
          # libraries name differently.
          execute_process(COMMAND dpkg-query -W -f=\${source:Package}=\${source:Version} ${form}
                          OUTPUT_VARIABLE source ERROR_QUIET)
          break()
        endif()
      endforeach()
      set(copyright /usr/share/doc/${package}/copyright)
    endif()
    string(APPEND text "\n${name}\n  Licence: ${licence}\n")
    if(version)
      string(APPEND text "  Linked from: Debian package ${package} ${version}\n")
    endif()
    string(APPEND text "  Source: ${upstream}; from Debian 12, `apt-get source ${source}`\n")
    if(copyright AND EXISTS ${copyright})
      file(READ ${copyright} licence_text)
      string(APPEND texts "\n\n==== ${name}: the copyright file of Debian's ${package} ====\n\n${licence_text}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES common_licences)
  foreach(licence IN LISTS common_licences)
    if(NOT EXISTS /usr/share/common-licenses/${licence})
      message(FATAL_ERROR "the text of ${licence} is missing from /usr/share/common-licenses")
    endif()
    file(READ /usr/share/common-licenses/${licence} licence_text)
    string(APPEND texts "\n\n==== The licence ${licence} (/usr/share/common-licenses/${licence} in Debian) ====\n\n${licence_text}")
  endforeach()
  file(WRITE ${output} "${text}${texts}")
endfunction()
