# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file outside the window backend includes SDL, in any spelling:
# <SDL.h>, <SDL_keycode.h>, <SDL2/SDL.h>, "SDL.h" ... Only platform/sdl/ and the window backend's
# own tests (tests/platform/sdl_*) may. Run as: cmake -DROOT=<tree> -P check_sdl_boundary.cmake
if(NOT ROOT)
  message(FATAL_ERROR "check_sdl_boundary: ROOT not set")
endif()
# Links are not followed (npm's tests/web/node_modules has them): what they point to is checked
# where it lies in the tree, or is not ours.
cmake_policy(SET CMP0009 NEW)
# Every folder of the tree is checked, except the build folders and the hidden ones (as .gitignore
# keeps build/ and build-*/ out of the tree).
file(GLOB entries RELATIVE "${ROOT}" "${ROOT}/*")
set(folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry MATCHES "^(build|build-.*|\\..*)$")
    list(APPEND folders "${entry}")
  endif()
endforeach()
set(offenders "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.cc"
       "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp")
  foreach(file IN LISTS files)
    if(file MATCHES "^platform/sdl/" OR file MATCHES "^tests/platform/sdl_" OR file MATCHES "^tests/boundary/")
      continue()
    endif()
    file(STRINGS "${ROOT}/${file}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/|SDL[A-Za-z0-9_]*\\.h)")
    if(hits)
      list(APPEND offenders "${file}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders ", " names)
  message(FATAL_ERROR "SDL is included outside platform/sdl/: ${names}")
endif()
