# The time every date in a package or zip is set to, so that the same commit
# gives the same bytes: SOURCE_DATE_EPOCH where a packager sets it, otherwise
# the time of the commit the source tree is at, and outside a git checkout
# the release date. Sets ENV{SOURCE_DATE_EPOCH}, which cpack and strip read.
#
#   include(source_date_epoch.cmake)
#   scicalc_source_date_epoch(SOURCE-DIRECTORY RELEASE-DATE)
function(scicalc_source_date_epoch source_dir release_date)
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    return()
  endif()
  execute_process(COMMAND git -C "${source_dir}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND date -u -d "${release_date}" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endfunction()
