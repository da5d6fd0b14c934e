# After installing, a host says find_package(zqdox) and links zqdox::zqdox.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zqdox)

install(TARGETS zqdox EXPORT zqdox FILE_SET HEADERS)
install(EXPORT zqdox NAMESPACE zqdox:: FILE zqdox-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zqdox-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zqdox-config-version.cmake DESTINATION ${package_dir})
