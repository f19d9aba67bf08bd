# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack as it runs: the files in the package carry the time of the commit they were
# built from (SOURCE_DATE_EPOCH), so two builds of one commit give the same bytes. A time that
# is set already wins; outside a git checkout the release day in NEWS stands in.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_TASTMOD_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT commit_time MATCHES "^[0-9]+$")
    execute_process(COMMAND date -u -d "${CPACK_TASTMOD_RELEASE_DATE}" +%s
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
endif()

# The synopsis's {PAGE_LABELS}: the labels of the build's list of pages (page_list.json, from the
# page registry), "ASK, ... and QPSK".
file(READ "${CPACK_TASTMOD_PAGE_LIST}" page_list)
string(JSON page_count LENGTH "${page_list}")
set(page_labels "")
math(EXPR last "${page_count} - 1")
foreach(i RANGE ${last})
  string(JSON label GET "${page_list}" ${i} label)
  if(i EQUAL 0)
    set(page_labels "${label}")
  elseif(i EQUAL last)
    string(APPEND page_labels " and ${label}")
  else()
    string(APPEND page_labels ", ${label}")
  endif()
endforeach()
string(REPLACE "{PAGE_LABELS}" "${page_labels}" CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}")
