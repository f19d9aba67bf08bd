# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian changelog of the package from NEWS, the project's own list of releases.
#   cmake -DNEWS=NEWS -DMAINTAINER="Name <address>" -DOUT=changelog -P debian_changelog.cmake
# A release in NEWS is a line "tastmod VERSION (YYYY-MM-DD)" and the indented lines below it;
# each becomes a Debian entry signed by the maintainer at midnight UTC of its day, so the
# changelog, like the package, depends on the sources alone.
file(STRINGS ${NEWS} lines ENCODING UTF-8)
set(out "")
set(open FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^tastmod ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    if(open)
      string(APPEND out "\n -- ${MAINTAINER}  ${date}\n\n")
    endif()
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2}"
                    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND out "tastmod (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
    set(open TRUE)
  elseif(open AND line MATCHES "^  ")
    string(APPEND out "${line}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${NEWS}: neither a release line nor an indented change: '${line}'")
  endif()
endforeach()
if(NOT open)
  message(FATAL_ERROR "${NEWS} names no release")
endif()
string(APPEND out "\n -- ${MAINTAINER}  ${date}\n")
file(WRITE ${OUT} "${out}")
