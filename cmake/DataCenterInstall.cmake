# cmake --install: the public headers, both libraries, a CMake package
# (find_package(DataCenter)) and a pkg-config file.
#
# The headers go into a folder of their own, <prefix>/include/datacenter:
# names such as LogModule.h and dc/ would collide with other packages
# directly in a shared include folder. The package and the pkg-config file
# put that folder on the include path, so a host still writes
# #include "DataCenter.h".
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(DC_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/datacenter)

# The public headers as a target of their own: hosts load the component at
# run time and compile only against its headers.
add_library(dc_headers INTERFACE)
target_include_directories(dc_headers INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<BUILD_INTERFACE:${DC_GENERATED_INCLUDE_DIR}>
  $<INSTALL_INTERFACE:${DC_INSTALL_INCLUDEDIR}>)
set_target_properties(dc_headers PROPERTIES EXPORT_NAME Headers)
target_include_directories(LogModule INTERFACE $<INSTALL_INTERFACE:${DC_INSTALL_INCLUDEDIR}>)
target_include_directories(DataCenter INTERFACE $<INSTALL_INTERFACE:${DC_INSTALL_INCLUDEDIR}>)
if(NOT WIN32)
  # The component finds its LogModule beside itself wherever it is installed.
  set_target_properties(DataCenter PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS DataCenter LogModule dc_headers EXPORT DataCenterTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/ DESTINATION ${DC_INSTALL_INCLUDEDIR})
install(FILES ${DC_GENERATED_INCLUDE_DIR}/dc/Version.h DESTINATION ${DC_INSTALL_INCLUDEDIR}/dc)
if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Each DLL's PDB beside it, where a debugger looks first.
  install(FILES $<TARGET_FILE_DIR:DataCenter>/DataCenter.pdb $<TARGET_FILE_DIR:LogModule>/LogModule.pdb
    DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(EXPORT DataCenterTargets NAMESPACE DataCenter:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/DataCenter)

# The file a host loads, relative to the prefix: the SONAME on Linux, which
# a runtime-only install has too (the unversioned link comes with the
# development files only).
if(WIN32)
  set(DC_LIBRARY_FILE ${CMAKE_INSTALL_BINDIR}/DataCenter.dll)
else()
  set(DC_LIBRARY_FILE ${CMAKE_INSTALL_LIBDIR}/libDataCenter.so.${PROJECT_VERSION_MAJOR})
endif()

configure_package_config_file(cmake/DataCenterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/DataCenterConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/DataCenter)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DataCenterConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/DataCenterConfig.cmake ${PROJECT_BINARY_DIR}/DataCenterConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/DataCenter)

if(WIN32)
  # A Windows host of any compiler uses the same install: the package tells
  # it which DLLs to copy beside its program and, for a Visual C++ host, gives
  # LogModule.lib in place of MinGW's libLogModule.dll.a, which Visual C++'s
  # linker does not read.
  install(FILES cmake/DataCenterWindows.cmake DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/DataCenter)
  find_program(DC_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
  if(DC_DLLTOOL)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
      set(dc_dlltool_machine i386:x86-64)
    else()
      set(dc_dlltool_machine i386)
    endif()
    set(dc_msvc_implib ${PROJECT_BINARY_DIR}/LogModule.lib)
    add_custom_command(OUTPUT ${dc_msvc_implib}
      COMMAND ${DC_DLLTOOL} -m ${dc_dlltool_machine} -d ${PROJECT_SOURCE_DIR}/cmake/LogModule.def -l ${dc_msvc_implib}
      DEPENDS ${PROJECT_SOURCE_DIR}/cmake/LogModule.def
      COMMENT "LogModule.lib for Visual C++ hosts"
      VERBATIM)
    add_custom_target(dc_logmodule_msvc_implib ALL DEPENDS ${dc_msvc_implib})
    install(FILES ${dc_msvc_implib} DESTINATION ${CMAKE_INSTALL_LIBDIR})
  else()
    message(WARNING "No llvm-dlltool: the install will have no LogModule.lib for Visual C++ hosts")
  endif()
  # Debug information beside each DLL, when the build writes it there.
  install(FILES $<TARGET_FILE_DIR:DataCenter>/DataCenter.pdb $<TARGET_FILE_DIR:LogModule>/LogModule.pdb
    DESTINATION ${CMAKE_INSTALL_BINDIR} OPTIONAL)
  install(PROGRAMS tools/register_com.cmd DESTINATION tools)
endif()

# The file a host loads is the run-time one (libDataCenter.so.1 once the
# library has a SONAME), which a system has without the development files.
if(WIN32)
  set(DC_PC_LIBRARY "\${prefix}/${CMAKE_INSTALL_BINDIR}/DataCenter.dll")
else()
  set(DC_PC_LIBRARY "\${libdir}/$<TARGET_SONAME_FILE_NAME:DataCenter>")
endif()
# The .pc file finds its prefix from where it lies, at whatever depth the
# library folder is (lib, lib/x86_64-linux-gnu).
file(RELATIVE_PATH DC_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" DC_PC_PREFIX "${DC_PC_PREFIX}")
# A host linked by these flags finds LogModule at run time wherever the tree
# was installed or unpacked; a system folder needs no run path.
set(DC_PC_RPATH "")
if(NOT WIN32 AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  set(DC_PC_RPATH " -Wl,-rpath,\${libdir}")
endif()
configure_file(cmake/datacenter.pc.in ${PROJECT_BINARY_DIR}/datacenter.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/datacenter.pc INPUT ${PROJECT_BINARY_DIR}/datacenter.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/datacenter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
