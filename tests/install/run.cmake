# Installs the build tree into a scratch prefix, checks that the headers
# stay in their own folder, then configures, builds and runs the host
# project of this folder against it.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P run.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)

# One folder of ours in the shared include folder, and nothing beside it.
file(GLOB include_entries RELATIVE ${prefix}/include ${prefix}/include/*)
if(NOT include_entries STREQUAL "datacenter")
  message(FATAL_ERROR "<prefix>/include should hold only datacenter/, holds: ${include_entries}")
endif()
if(NOT EXISTS ${prefix}/include/datacenter/DataCenter.h)
  message(FATAL_ERROR "DataCenter.h is not in <prefix>/include/datacenter")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${WORK_DIR}/build/installed_host COMMAND_ERROR_IS_FATAL ANY)

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig)
  execute_process(COMMAND ${pc_env} ${PKG_CONFIG} --variable=library datacenter
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE pc_library OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${pc_library}")
    message(FATAL_ERROR "pkg-config names a library that is not there: ${pc_library}")
  endif()
  message(STATUS "pkg-config library: ${pc_library}")
  # The compile flags must name the folder that holds DataCenter.h.
  execute_process(COMMAND ${pc_env} ${PKG_CONFIG} --cflags-only-I datacenter
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE pc_cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^-I" "" pc_include "${pc_cflags}")
  if(NOT EXISTS "${pc_include}/DataCenter.h")
    message(FATAL_ERROR "pkg-config --cflags does not lead to DataCenter.h: ${pc_cflags}")
  endif()
  message(STATUS "pkg-config include folder: ${pc_include}")
endif()
