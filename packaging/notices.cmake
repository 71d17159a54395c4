# Writes the notices file of a statically linked program from the linker's map
# of it, so that it names exactly the libraries the link took code from: for
# each its name, what it is for, its licence, the Debian package (and version)
# its archives came from and where its source is, then the licence texts,
# taken from that package's copyright file and Debian's common licences.
#
#   cmake -DMAP=scicalc.map -DOUTPUT=NOTICES -DARCH=amd64 [-DTARGET_ROOT=DIR]
#         [-DLICENCE_FILE=LICENSE.txt] [-DBUILD_COMMAND="make windows"]
#         -P packaging/notices.cmake
#
# TARGET_ROOT is a cross build's private root of unpacked packages, whose
# versions its .packages file lists. LICENCE_FILE is where scicalc's own
# licence is beside the program (the copyright file), BUILD_COMMAND how the
# program is built from its source (scripts/setup && make build).
cmake_minimum_required(VERSION 3.16)

# Each component: the archives (and start-up objects) that are its code; name;
# Debian binary package holding them, where dpkg cannot tell; licence;
# upstream; Debian source package; the licences whose full texts its copyright
# file leaves to /usr/share/common-licenses, and which the notices therefore
# carry. A component with a list of packages (<component>_packages, a regular
# expression) takes only the archives dpkg says one of those packages holds:
# mingw-w64's libpthread.a is winpthreads, not glibc's. An archive goes to the
# first component that takes it: winpthreads, then the rest of mingw-w64.
set(components winpthreads mingw_w64 glibc gcc libedit ncurses libbsd libmd mpfr gmp)
set(winpthreads_archives "^lib(win)?pthread\\.a$")
set(winpthreads_packages "^mingw-w64-.*-dev$")
set(winpthreads "winpthreads, mingw-w64's POSIX threads library, beneath libstdc++'s threads and locks" mingw-w64-x86-64-dev
    "MIT (Expat), what it takes from its pthread.h BSD-3-Clause (Lockless Inc.) (see its copyright file)"
    "https://www.mingw-w64.org/" mingw-w64 "")
set(mingw_w64_archives "\\.(a|o)$")
set(mingw_w64_packages "^mingw-w64-.*-dev$")
set(mingw_w64 "mingw-w64's run-time library: the start-up code, the C functions beside msvcrt's (libmingw32, libmingwex) and the import libraries of the system's DLLs" mingw-w64-x86-64-dev
    "ZPL-2.1, the start-up code and the headers public domain, the parts below under permissive licences of their own (see its copyright file)"
    "https://www.mingw-w64.org/" mingw-w64 "")
set(glibc_archives "^(lib(c|m|m-[0-9.]+|pthread|dl|rt|c_nonshared)\\.a|[Sr]?crt1\\.o|crt[in]\\.o)$")
set(glibc "GNU C Library (glibc), the C library and its start-up code" libc6-dev
    "LGPL-2.1-or-later, a few files under other free licences (see its copyright file)"
    "https://sourceware.org/glibc/" glibc "LGPL-2.1 GPL-2")
set(gcc_archives "^(lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh)\\.a|crt(begin|end)[ST]?\\.o)$")
set(gcc "GCC's C++ library (libstdc++) and run-time support (libgcc)" libstdc++-12-dev
    "GPL-3.0-or-later with the GCC Runtime Library Exception 3.1"
    "https://gcc.gnu.org/" gcc-12 GPL-3)
set(libedit_archives "^libedit\\.a$")
set(libedit "libedit, the line editor at a terminal" libedit-dev
    "BSD-3-Clause (The Regents of the University of California), the parts below under licences of their own"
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

# Parts of a component under licences of their own, each taken where the map
# shows one of its members linked: the component; the members (a regular
# expression on "archive(member)"); what it is; its licence and holders; the
# file of packaging/notices with its notice, or nothing where the component's
# copyright file (carried below) already holds it; the licences of Debian's
# common licences it names.
set(parts ryu fast_float libedit_chartype mingw_gdtoa mingw_pformat mingw_printf)
set(ryu gcc "^libstdc\\+\\+\\.a\\(floating_to_chars\\.o\\)$"
    "Ryu, the shortest decimal digits of std::to_chars"
    "Apache-2.0 or BSL-1.0 (Copyright 2018 Ulf Adams)" ryu Apache-2.0)
set(fast_float gcc "^libstdc\\+\\+\\.a\\(floating_from_chars\\.o\\)$"
    "fast_float, the decimal reading of std::from_chars"
    "Apache-2.0 or MIT (Expat) (Copyright 2021 The fast_float authors)" fast_float Apache-2.0)
set(libedit_chartype libedit "^libedit\\.a\\(chartype\\.o\\)$"
    "chartype.c, its character types"
    "BSD-2-Clause (Copyright 2009 The NetBSD Foundation, Inc.)" netbsd-chartype "")
set(mingw_gdtoa mingw_w64
    "^libmingwex\\.a\\((.*-)?(dmisc|gdtoa|gethex|gmisc|hd_init|hexnan|misc|smisc|strtodg|strtopx|strtodnrp|qnan|sum|ulp|g__fmt|g_dfmt|g_ffmt|g_xfmt)\\.o\\)$"
    "gdtoa, the conversions between decimal and binary floating point"
    "Lucent (Copyright 1997-2001 Lucent Technologies), strtodnrp.c and qnan.c also David-Gay (Copyright 2004, 2005 David M. Gay), in its copyright file" "" "")
set(mingw_pformat mingw_w64 "^libmingwex\\.a\\((.*-)?mingw_pformat\\.o\\)$"
    "mingw_pformat.c, the formatting of the printf functions"
    "Keith-Marshall (Keith Marshall) and Lucent (Copyright 1997-2001 Lucent Technologies), in its copyright file" "" "")
set(mingw_printf mingw_w64 "^libmingwex\\.a\\((.*-)?mingw_v?(s|sn|f)?w?printf\\.o\\)$"
    "mingw_vsnprintf.c and the other printf functions beside it"
    "Keith-Marshall (Keith Marshall), in its copyright file" "" "")

foreach(variable MAP OUTPUT ARCH)
  if(NOT ${variable})
    message(FATAL_ERROR "notices.cmake needs -D${variable}=")
  endif()
endforeach()
if(NOT LICENCE_FILE)
  set(LICENCE_FILE "the copyright file")
endif()
if(NOT BUILD_COMMAND)
  set(BUILD_COMMAND "scripts/setup && make build")
endif()

# The archives the map shows members taken from (a line that starts with an
# archive's path and the member in parentheses), then the objects it loads
# whole (the start-up code), this project's own left out: whatever lies in the
# build tree, where the map is and from where the linker's relative paths go.
get_filename_component(build_tree "${MAP}" DIRECTORY)
get_filename_component(build_tree "${build_tree}" REALPATH)
file(STRINGS ${MAP} lines REGEX "^[^ ]+\\.a\\(")
file(STRINGS ${MAP} objects REGEX "^LOAD [^ ]+\\.o$")
list(APPEND lines ${objects})
set(archives "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^LOAD |\\(.*$" "" path "${line}")
  get_filename_component(path "${path}" REALPATH BASE_DIR "${build_tree}")
  string(FIND "${path}" "${build_tree}/" in_tree)
  if(NOT in_tree EQUAL 0)
    list(APPEND archives ${path})
  endif()
endforeach()
list(REMOVE_DUPLICATES archives)
# The members taken from each archive, as "libedit.a(chartype.o)".
set(members "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+\\.a)\\(([^)]+)\\)")
    get_filename_component(archive "${CMAKE_MATCH_1}" NAME)
    list(APPEND members "${archive}(${CMAKE_MATCH_2})")
  endif()
endforeach()
list(REMOVE_DUPLICATES members)

# Which component each archive belongs to; one the table lacks gets an entry
# of its own, named after the archive.
set(found "")
foreach(path IN LISTS archives)
  get_filename_component(name "${path}" NAME)
  # The package dpkg says holds it, kept for its entry below.
  execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE holder OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    set(holder "")
  endif()
  string(MAKE_C_IDENTIFIER "${path}" key)
  set(dpkg_${key} "${holder}")
  string(REGEX REPLACE "[:,].*$" "" holder "${holder}")
  set(owner "")
  foreach(component IN LISTS components)
    if(name MATCHES "${${component}_archives}" AND
       (NOT DEFINED ${component}_packages OR holder MATCHES "${${component}_packages}"))
      set(owner ${component})
      break()
    endif()
  endforeach()
  if(NOT owner)
    set(owner "other_${name}")
    string(MAKE_C_IDENTIFIER "${owner}" owner)
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" ${owner}_archives "${name}")
    set(${owner}_archives "^${${owner}_archives}$")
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
                   "code (MIT licence, see ${LICENCE_FILE}) it holds parts of the libraries\n"
                   "below, each under its own licence. Their source is where each entry says.\n"
                   "scicalc's own source is the project's repository, from which the program\n"
                   "can be built and linked again with changed or other versions of these\n"
                   "libraries (or linked again from the object files of its build tree):\n\n"
                   "    ${BUILD_COMMAND}\n")
set(texts "")
set(part_texts "")
set(built_using_field "")
set(common_licences "")
set(copyright_files "")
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
  string(REGEX REPLACE "[,:].*$" "" short_name_${component} "${name}")
  set(copyright_package "")
  set(built_using "")
  set(own_source ${source})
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
      string(MAKE_C_IDENTIFIER "${path}" key)
      set(owner "${dpkg_${key}}")
      if(owner)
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
          execute_process(COMMAND dpkg-query -W -f=\${Built-Using} ${form} OUTPUT_VARIABLE built_using ERROR_QUIET)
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
  # Its parts under licences of their own that the link took.
  set(heading "  Of it, under licences of their own:\n")
  foreach(part IN LISTS parts)
    list(GET ${part} 0 part_component)
    if(NOT part_component STREQUAL component)
      continue()
    endif()
    list(GET ${part} 1 part_members)
    list(GET ${part} 2 part_name)
    list(GET ${part} 3 part_licence)
    list(GET ${part} 4 part_notice)
    list(GET ${part} 5 part_common)
    set(taken "")
    foreach(member IN LISTS members)
      if(member MATCHES "${part_members}")
        string(REGEX REPLACE "\\((lib[a-z0-9]+_[a-z0-9]+_a-)?" "(" member "${member}")
        list(APPEND taken "${member}")
      endif()
    endforeach()
    if(NOT taken)
      continue()
    endif()
    list(LENGTH taken count)
    if(count GREATER 3)
      list(SUBLIST taken 0 3 taken)
      math(EXPR count "${count} - 3")
      list(APPEND taken "${count} more")
    endif()
    string(REPLACE ";" ", " taken "${taken}")
    string(APPEND text "${heading}    ${part_name} [${taken}]: ${part_licence}")
    set(heading "")
    if(part_notice)
      string(APPEND text ", its notice below")
      file(READ ${CMAKE_CURRENT_LIST_DIR}/notices/${part_notice} notice_text)
      string(REGEX REPLACE ",.*$" "" part_title "${part_name}")
      string(APPEND part_texts "\n\n==== ${part_title}, part of ${short_name_${component}}: its notice ====\n\n${notice_text}")
    endif()
    string(APPEND text "\n")
    separate_arguments(part_common)
    list(APPEND common_licences ${part_common})
  endforeach()
  # A cross compiler's libraries come from a source package of Debian's own
  # (gcc-mingw-w64, gcc-12-cross, cross-toolchain-base) that holds no more
  # than the packaging and builds the sources of the component's usual one,
  # whose version the binary package's Built-Using field names
  # ("gcc-12 (= 12.2.0-14+deb12u1)").
  set(built_from "")
  string(REGEX REPLACE "=.*$" "" source_name "${source}")
  if(NOT source_name STREQUAL own_source AND built_using MATCHES "(^|, )${own_source} \\(= ([^)]+)\\)")
    set(built_from ", which builds the sources of ${own_source} ${CMAKE_MATCH_2} (`apt-get source ${own_source}=${CMAKE_MATCH_2}`)")
    set(built_from_version "${CMAKE_MATCH_2}")
  endif()
  # The Debian source packages of what is linked, for the package's
  # Built-Using field: the one the archives' package was built from, and the
  # one whose sources that builds.
  if(source MATCHES "^([^=]+)=(.+)$")
    list(APPEND built_using_field "${CMAKE_MATCH_1} (= ${CMAKE_MATCH_2})")
  endif()
  if(built_from)
    list(APPEND built_using_field "${own_source} (= ${built_from_version})")
  endif()
  if(upstream)
    string(APPEND text "  Source: ${upstream}; from Debian 12, `apt-get source ${source}`${built_from}\n")
  else()
    string(APPEND text "  Source: from Debian 12, `apt-get source ${source}`${built_from}\n")
  endif()
  # A copyright file that covers two components (mingw-w64's) is carried once.
  if(copyright AND EXISTS ${copyright})
    string(MAKE_C_IDENTIFIER "${copyright}" key)
    if(NOT copyright IN_LIST copyright_files)
      list(APPEND copyright_files ${copyright})
      set(copyright_${key}_package ${package})
    endif()
    # Named in its heading by the name's first part ("winpthreads").
    string(REGEX REPLACE "[,:].*$" "" short_name "${name}")
    list(APPEND copyright_${key}_names "${short_name}")
  endif()
endforeach()
foreach(copyright IN LISTS copyright_files)
  string(MAKE_C_IDENTIFIER "${copyright}" key)
  string(REPLACE ";" " and " names "${copyright_${key}_names}")
  file(READ ${copyright} licence_text)
  string(APPEND texts "\n\n==== ${names}: the copyright file of Debian's ${copyright_${key}_package} ====\n\n${licence_text}")
endforeach()
string(APPEND texts "${part_texts}")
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
list(REMOVE_DUPLICATES built_using_field)
list(SORT built_using_field)
string(REPLACE ";" ", " built_using_field "${built_using_field}")
file(WRITE ${OUTPUT}.built-using "${built_using_field}\n")
