# What the Windows platform layer needs, and how its library is linked.
enable_language(ASM RC)
set(platform_dir ${PROJECT_SOURCE_DIR}/src/platform/windows)

target_link_libraries(zqdox_core PUBLIC gdi32 ole32 user32 uuid windowscodecs)

# Nothing but the system's own DLLs may be needed at run time.
set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -static")
target_link_options(zqdox PRIVATE -static LINKER:--gc-sections,--no-insert-timestamp)

# The linker takes no resources out of an archive, so whatever links the core gets them directly.
string(REPLACE . , version_numbers ${PROJECT_VERSION})
configure_file(${platform_dir}/zqdox.rc.in zqdox.rc @ONLY)
add_library(zqdox_resources OBJECT ${PROJECT_BINARY_DIR}/zqdox.rc)
set_target_properties(zqdox_resources PROPERTIES COMPILE_OPTIONS "" INCLUDE_DIRECTORIES
  ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zqdox_core INTERFACE $<TARGET_OBJECTS:zqdox_resources>)

target_sources(zqdox PRIVATE ${platform_dir}/zqdox.def)
set_target_properties(zqdox PROPERTIES PREFIX "")
