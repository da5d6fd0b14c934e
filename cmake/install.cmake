# After installing, a host says find_package(zqdox) and links zqdox::zqdox, or, without CMake, asks
# pkg-config for zqdox.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zqdox)

install(TARGETS zqdox EXPORT zqdox FILE_SET HEADERS)
install(EXPORT zqdox NAMESPACE zqdox:: FILE zqdox-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zqdox-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zqdox-config-version.cmake DESTINATION ${package_dir})

if(NOT WIN32)
  # The prefix is known only once installing begins.
  set(system_dirs ${CMAKE_C_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES})
  install(CODE "
    set(PROJECT_VERSION ${PROJECT_VERSION})
    set(relative_libdir ${CMAKE_INSTALL_LIBDIR})
    set(relative_includedir ${CMAKE_INSTALL_INCLUDEDIR})
    set(system_dirs \"${system_dirs}\")
    set(template ${PROJECT_SOURCE_DIR}/cmake/zqdox.pc.in)
    set(output ${PROJECT_BINARY_DIR}/zqdox.pc)
    include(${PROJECT_SOURCE_DIR}/cmake/pkg_config.cmake)")
  install(FILES ${PROJECT_BINARY_DIR}/zqdox.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
