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

set(DC_PC_LIBRARY "\${prefix}/${DC_LIBRARY_FILE}")
configure_file(cmake/datacenter.pc.in ${PROJECT_BINARY_DIR}/datacenter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/datacenter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
