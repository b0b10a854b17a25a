# The Windows part of the installed package, included by DataCenterConfig.cmake.
# A Windows host loads DataCenter.dll at run time and ships both DLLs beside
# its program; it links LogModule only to install a trace sink. Any compiler
# can use the package: MinGW hosts link libLogModule.dll.a (the exported
# target as it is), Visual C++ and clang-cl hosts LogModule.lib, whose only
# entry is the C one (QzLogSetSinkC).
#
#   DataCenter_RUNTIME_DLLS               DataCenter.dll and LogModule.dll, to copy beside the program
#   datacenter_copy_runtime_dlls(target)  copies them beside the target after each build

get_filename_component(_dc_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)

set(_dc_msvc OFF)
foreach(_dc_lang C CXX)
  if(CMAKE_${_dc_lang}_COMPILER_ID STREQUAL "MSVC" OR CMAKE_${_dc_lang}_SIMULATE_ID STREQUAL "MSVC")
    set(_dc_msvc ON)
  endif()
endforeach()
if(_dc_msvc)
  if(NOT EXISTS "${_dc_prefix}/lib/LogModule.lib")
    message(FATAL_ERROR "DataCenter: this package has no LogModule.lib for a Visual C++ host")
  endif()
  # The configurations the export names, and the plain property for any
  # other one a host builds.
  get_target_property(_dc_configs DataCenter::LogModule IMPORTED_CONFIGURATIONS)
  foreach(_dc_config IN LISTS _dc_configs)
    set_property(TARGET DataCenter::LogModule PROPERTY IMPORTED_IMPLIB_${_dc_config} "${_dc_prefix}/lib/LogModule.lib")
  endforeach()
  set_property(TARGET DataCenter::LogModule PROPERTY IMPORTED_IMPLIB "${_dc_prefix}/lib/LogModule.lib")
endif()

set(DataCenter_RUNTIME_DLLS "${_dc_prefix}/bin/DataCenter.dll" "${_dc_prefix}/bin/LogModule.dll")

function(datacenter_copy_runtime_dlls target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DataCenter_RUNTIME_DLLS} $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()

unset(_dc_prefix)
unset(_dc_msvc)
unset(_dc_lang)
unset(_dc_configs)
unset(_dc_config)
