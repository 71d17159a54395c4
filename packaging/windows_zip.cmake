# The steps of the Windows zip that would take the time of the build: the
# stripped program (whose header strip dates) and the zip (which dates each
# entry in local time), both given SOURCE_DATE_EPOCH instead, in UTC.
#
#   cmake -DSTRIP=... -DZIP=zip -DPROGRAM=scicalc.exe -DNAME=scicalc-VERSION-win64
#         -DSOURCE_DIR=... -DRELEASE_DATE=YYYY-MM-DD -P packaging/windows_zip.cmake
# run in the build tree, where NAME/ holds the zip's other files.
cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
scicalc_source_date_epoch("${SOURCE_DIR}" "${RELEASE_DATE}")
set(ENV{TZ} UTC)
execute_process(COMMAND ${STRIP} -o ${NAME}/scicalc.exe ${PROGRAM} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "strip could not write ${NAME}/scicalc.exe")
endif()
# The modes set here, whatever the umask.
file(CHMOD ${NAME} ${NAME}/scicalc.exe PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(CHMOD ${NAME}/LICENSE.txt ${NAME}/NOTICES.txt ${NAME}/scicalc.txt PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
     WORLD_READ)
# zip takes each entry's time from its file, and with -X writes no other
# attributes than that time and the mode (libarchive's zip would add the
# files' access and change times).
set(entries ${NAME}/scicalc.exe ${NAME}/LICENSE.txt ${NAME}/NOTICES.txt ${NAME}/scicalc.txt)
execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${entries} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "touch could not date the zip's files")
endif()
file(REMOVE ${NAME}.zip)
execute_process(COMMAND ${ZIP} -q -X -D -9 ${NAME}.zip ${entries} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zip could not write ${NAME}.zip")
endif()
