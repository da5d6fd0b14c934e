# Writes the pkg-config file for the prefix of this installation. A program that links the library
# finds it at run time where it was installed, with no further step, through a run-time path;
# unless it lies in a folder that the system searches anyway.
cmake_path(ABSOLUTE_PATH relative_libdir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE libdir)
cmake_path(ABSOLUTE_PATH relative_includedir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE includedir)
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(run_path " -Wl,-rpath,\${libdir}")
list(FIND system_dirs "${libdir}" system_dir)
if(system_dir GREATER_EQUAL 0)
  set(run_path "")
endif()
configure_file(${template} ${output} @ONLY)
