# Writes the notices file of a statically linked program from the linker's map
# of it, so that it names exactly the libraries the link took code from: for
# each its name, what it is for, its licence, the Debian package (and version)
# its archives came from and where its source is, then the licence texts,
# taken from that package's copyright file and Debian's common licences.
#
#   cmake -DMAP=scicalc.map -DOUTPUT=NOTICES -DARCH=amd64 [-DTARGET_ROOT=DIR]
#         -P packaging/notices.cmake
#
# TARGET_ROOT is a cross build's private root of unpacked packages, whose
# versions its .packages file lists.
cmake_minimum_required(VERSION 3.16)

# Each component: the archives that are its code; name; Debian binary package
# holding them, where dpkg cannot tell; licence; upstream; Debian source
# package; the licences whose full texts its copyright file leaves to
# /usr/share/common-licenses, and which the notices therefore carry.
set(components glibc gcc libedit ncurses libbsd libmd mpfr gmp)
set(glibc_archives "^lib(c|m|m-[0-9.]+|pthread|dl|rt|c_nonshared)\\.a$")
set(glibc "GNU C Library (glibc), the C library and its start-up code" libc6-dev
    "LGPL-2.1-or-later, a few files under other free licences (see its copyright file)"
    "https://sourceware.org/glibc/" glibc "LGPL-2.1 GPL-2")
set(gcc_archives "^lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh)\\.a$")
set(gcc "GCC's C++ library (libstdc++) and run-time support (libgcc)" libstdc++-12-dev
    "GPL-3.0-or-later with the GCC Runtime Library Exception 3.1"
    "https://gcc.gnu.org/" gcc-12 GPL-3)
set(libedit_archives "^libedit\\.a$")
set(libedit "libedit, the line editor at a terminal" libedit-dev
    "BSD-3-Clause"
    "https://thrysoee.dk/editline/" libedit "")
set(ncurses_archives "^lib(tinfo|ncurses|ncursesw)\\.a$")
set(ncurses "ncurses' terminfo library (libtinfo), which clears the screen" libncurses-dev
    "X11 (MIT/X11)"
    "https://invisible-island.net/ncurses/" ncurses "")
set(libbsd_archives "^libbsd\\.a$")
set(libbsd "libbsd, BSD functions that libedit uses" libbsd-dev
    "BSD-3-Clause, BSD-2-Clause and other BSD-style, ISC and MIT-style licences (see its copyright file)"
    "https://libbsd.freedesktop.org/" libbsd "")
set(libmd_archives "^libmd\\.a$")
set(libmd "libmd, message digests that libbsd uses" libmd-dev
    "BSD-3-Clause, BSD-2-Clause, ISC and public domain (see its copyright file)"
    "https://www.hadrons.org/software/libmd/" libmd "")
set(mpfr_archives "^libmpfr\\.a$")
set(mpfr "GNU MPFR, correctly rounded floating-point arithmetic (the portable extended type)" libmpfr-dev
    "LGPL-3.0-or-later"
    "https://www.mpfr.org/" mpfr4 "LGPL-3 GPL-3")
set(gmp_archives "^libgmp\\.a$")
set(gmp "GNU MP (GMP), the whole-number arithmetic beneath MPFR" libgmp-dev
    "LGPL-3.0-or-later, or GPL-2.0-or-later"
    "https://gmplib.org/" gmp "LGPL-3 GPL-2 GPL-3")

foreach(variable MAP OUTPUT ARCH)
  if(NOT ${variable})
    message(FATAL_ERROR "notices.cmake needs -D${variable}=")
  endif()
endforeach()

# The archives the map shows members taken from (a line that starts with an
# archive's path and the member in parentheses), this project's own left out.
file(STRINGS ${MAP} lines REGEX "^[^ ]+\\.a\\(")
set(archives "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "\\(.*$" "" path "${line}")
  get_filename_component(path "${path}" REALPATH)
  get_filename_component(name "${path}" NAME)
  if(NOT name MATCHES "^libscicalc")
    list(APPEND archives ${path})
  endif()
endforeach()
list(REMOVE_DUPLICATES archives)

# Which component each archive belongs to; one the table lacks gets an entry
# of its own, named after its Debian package.
set(found "")
foreach(path IN LISTS archives)
  get_filename_component(name "${path}" NAME)
  set(owner "")
  foreach(component IN LISTS components)
    if(name MATCHES "${${component}_archives}")
      set(owner ${component})
      break()
    endif()
  endforeach()
  if(NOT owner)
    set(owner "other_${name}")
    string(MAKE_C_IDENTIFIER "${owner}" owner)
    set(${owner} "${name}" "" "see its copyright file" "" "" "")
    list(APPEND components ${owner})
    message(WARNING "${name} is linked into the program but packaging/notices.cmake does not describe it")
  endif()
  list(APPEND found ${owner})
  list(APPEND ${owner}_paths ${path})
endforeach()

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
foreach(component IN LISTS components)
  if(NOT component IN_LIST found)
    continue()
  endif()
  list(GET ${component} 0 name)
  list(GET ${component} 1 package)
  list(GET ${component} 2 licence)
  list(GET ${component} 3 upstream)
  list(GET ${component} 4 source)
  list(GET ${component} 5 common)
  set(copyright_package "")
  separate_arguments(common)
  list(APPEND common_licences ${common})
  # Each archive with the package and version it came from: from dpkg where
  # it installed the archive; from the private root's list of packages where
  # the archive came from there. The first archive's package gives the source
  # package and the copyright file.
  set(names "")
  set(copyright "")
  foreach(path IN LISTS ${component}_paths)
    get_filename_component(archive "${path}" NAME)
    set(version "")
    set(in_root -1)
    if(TARGET_ROOT)
      string(FIND "${path}" "${TARGET_ROOT}/" in_root)
    endif()
    if(in_root EQUAL 0)
      file(STRINGS ${TARGET_ROOT}/.packages entries)
      foreach(entry IN LISTS entries)
        string(FIND "${entry}" "${package}:${ARCH}: " at)
        if(at EQUAL 0)
          string(REGEX REPLACE "^[^ ]* " "" version "${entry}")
        endif()
      endforeach()
      if(version AND NOT copyright)
        set(source "${source}=${version}")
        set(copyright ${TARGET_ROOT}/usr/share/doc/${package}/copyright)
      endif()
    else()
      execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE
                      ERROR_QUIET RESULT_VARIABLE status)
      if(status EQUAL 0)
        # "package:arch: path", or "package: path" for a package of no
        # particular architecture (a cross compiler's).
        string(REGEX MATCH "^[^: ]+(:[a-z0-9]+)?" form "${owner}")
        string(REGEX REPLACE ":.*$" "" package "${form}")
        execute_process(COMMAND dpkg-query -W -f=\${Version} ${form} OUTPUT_VARIABLE version ERROR_QUIET)
        if(NOT copyright)
          # The source package it was built from, which a cross compiler's
          # libraries name differently.
          execute_process(COMMAND dpkg-query -W -f=\${source:Package}=\${source:Version} ${form}
                          OUTPUT_VARIABLE source ERROR_QUIET)
          set(copyright /usr/share/doc/${package}/copyright)
          set(copyright_package ${package})
        endif()
      endif()
    endif()
    if(NOT copyright_package)
      set(copyright_package ${package})
    endif()
    if(version)
      list(APPEND names "${archive} (Debian package ${package} ${version})")
    else()
      list(APPEND names "${archive}")
    endif()
  endforeach()
  set(package ${copyright_package})
  string(REPLACE ";" ", " names "${names}")
  string(APPEND text "\n${name}\n  Licence: ${licence}\n  Linked from: ${names}\n")
  if(upstream)
    string(APPEND text "  Source: ${upstream}; from Debian 12, `apt-get source ${source}`\n")
  else()
    string(APPEND text "  Source: from Debian 12, `apt-get source ${source}`\n")
  endif()
  if(copyright AND EXISTS ${copyright})
    file(READ ${copyright} licence_text)
    string(APPEND texts "\n\n==== ${name}: the copyright file of Debian's ${package} ====\n\n${licence_text}")
  endif()
endforeach()
list(REMOVE_DUPLICATES common_licences)
foreach(licence IN LISTS common_licences)
  if(NOT EXISTS /usr/share/common-licenses/${licence})
    # Not a Debian machine: say where the text is instead.
    string(APPEND texts "\n\n==== The licence ${licence}: https://www.gnu.org/licenses/ ====\n")
    continue()
  endif()
  file(READ /usr/share/common-licenses/${licence} licence_text)
  string(APPEND texts "\n\n==== The licence ${licence} (/usr/share/common-licenses/${licence} in Debian) ====\n\n${licence_text}")
endforeach()
file(WRITE ${OUTPUT} "${text}${texts}")
