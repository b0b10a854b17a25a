# Makes the Wine prefix that the Windows test programs run in, once per
# build tree:  cmake -DWINE=<wine> -DPREFIX=<dir> -P WinePrefix.cmake
# with WINEPREFIX=<dir> (and the rest of the test environment) set.
#
# A fresh prefix is initialised by wineboot, which on a first run would ask
# to install Mono and Gecko and open windows; the caller's environment
# (WINEDLLOVERRIDES=mscoree,mshtml=, DISPLAY empty) turns both off. A prefix
# left half made by an interrupted run has no stamp and is made again.

if(NOT WINE OR NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DWINE=<wine> -DPREFIX=<dir> -P WinePrefix.cmake")
endif()
if(NOT "$ENV{WINEPREFIX}" STREQUAL "${PREFIX}")
  message(FATAL_ERROR "WINEPREFIX must be ${PREFIX}")
endif()

set(stamp ${PREFIX}/.initialised)
if(EXISTS ${stamp})
  return()
endif()

get_filename_component(wine_dir ${WINE} DIRECTORY)
find_program(WINESERVER NAMES wineserver wineserver64 wineserver-stable PATHS ${wine_dir} /usr/lib/wine)
if(NOT WINESERVER)
  message(FATAL_ERROR "wineserver not found beside ${WINE}")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE rc TIMEOUT 240)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wineboot --init failed: ${rc}")
endif()
# wineboot returns before the server has written the new registry out; the
# prefix is complete when the server has gone.
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wineserver -w failed: ${rc}")
endif()
file(TOUCH ${stamp})
message(STATUS "Wine prefix ready: ${PREFIX}")
