# Installs the build tree into a scratch prefix, checks that the headers
# stay in their own folder and the libraries carry their versions, then
# configures, builds and runs the host project of this folder against it:
# with the development files, and again as a runtime-only install has it.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DVERSION=<x.y.z> -P run.cmake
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

if(NOT EXISTS ${prefix}/include/datacenter/dc/Version.h)
  message(FATAL_ERROR "dc/Version.h is not installed with the other headers")
endif()

# Each library as <name>.so -> <name>.so.<major> -> <name>.so.<version>.
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
foreach(name DataCenter LogModule)
  set(lib ${prefix}/lib/lib${name}.so)
  file(READ_SYMLINK ${lib} dev_target)
  file(READ_SYMLINK ${lib}.${major} soname_target)
  if(NOT dev_target STREQUAL "lib${name}.so.${major}" OR NOT soname_target STREQUAL "lib${name}.so.${VERSION}"
     OR IS_SYMLINK ${lib}.${VERSION})
    message(FATAL_ERROR "lib${name}.so -> ${dev_target} -> ${soname_target}, "
                        "expected lib${name}.so.${major} -> lib${name}.so.${VERSION}")
  endif()
endforeach()

# find_package with a version: the installed one satisfies a request of its
# own major and a minor up to its own, nothing else.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" major_minor "${VERSION}")
string(REGEX MATCH "[0-9]+$" minor "${major_minor}")
math(EXPR next_major "${major} + 1")
math(EXPR previous_major "${major} - 1")
math(EXPR next_minor "${minor} + 1")
foreach(case "${major_minor};0" "${VERSION};0" "${major}.${next_minor};1" "${next_major}.0;1" "${previous_major}.0;1")
  list(GET case 0 want)
  list(GET case 1 refused)
  string(MAKE_C_IDENTIFIER "${want}" dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build-${dir}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release -DDC_WANT_VERSION=${want}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(refused AND rc EQUAL 0)
    message(FATAL_ERROR "find_package(DataCenter ${want}) accepted the installed ${VERSION}")
  elseif(refused AND NOT err MATCHES "version: ${VERSION}")
    message(FATAL_ERROR "find_package(DataCenter ${want}) failed without naming the installed version:\n${err}")
  elseif(NOT refused AND NOT rc EQUAL 0)
    message(FATAL_ERROR "find_package(DataCenter ${want}) refused the installed ${VERSION}:\n${err}")
  endif()
endforeach()

string(MAKE_C_IDENTIFIER "${major_minor}" dir)
set(host ${WORK_DIR}/build-${dir}/installed_host)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build-${dir} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${host} COMMAND_ERROR_IS_FATAL ANY)

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig)
  execute_process(COMMAND ${pc_env} ${PKG_CONFIG} --variable=library datacenter
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE pc_library OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${pc_library}")
    message(FATAL_ERROR "pkg-config names a library that is not there: ${pc_library}")
  endif()
  message(STATUS "pkg-config library: ${pc_library}")
  execute_process(COMMAND ${pc_env} ${PKG_CONFIG} --modversion datacenter
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE pc_version OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT pc_version STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config gives version ${pc_version}, the build ${VERSION}")
  endif()
  # The compile flags must name the folder that holds DataCenter.h.
  execute_process(COMMAND ${pc_env} ${PKG_CONFIG} --cflags-only-I datacenter
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE pc_cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^-I" "" pc_include "${pc_cflags}")
  if(NOT EXISTS "${pc_include}/DataCenter.h")
    message(FATAL_ERROR "pkg-config --cflags does not lead to DataCenter.h: ${pc_cflags}")
  endif()
  message(STATUS "pkg-config include folder: ${pc_include}")
endif()

# A runtime-only install has the SONAME files and not the development links:
# the host still runs, by the package's library path and by the loader
# helper's default name on the library path.
file(REMOVE ${prefix}/lib/libDataCenter.so ${prefix}/lib/libLogModule.so)
execute_process(COMMAND ${host} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib ${host} --default
  COMMAND_ERROR_IS_FATAL ANY)
