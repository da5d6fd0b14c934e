# What the Linux platform layer needs, and how its library is linked.
find_package(PNG REQUIRED)
find_package(EXPAT REQUIRED)
target_link_libraries(zqdox_core PUBLIC PNG::PNG EXPAT::EXPAT)
set_source_files_properties(src/platform/posix/module.cpp PROPERTIES
  COMPILE_DEFINITIONS ZQDOX_VERSION="${PROJECT_VERSION}")

# A program that links the library asks for libzqdox.so.MAJOR at run time, as the package's
# compatibility promises.
set_target_properties(zqdox PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

set(exports ${PROJECT_SOURCE_DIR}/src/platform/posix/exports.map)
set_target_properties(zqdox PROPERTIES LINK_DEPENDS ${exports})
target_link_options(zqdox PRIVATE LINKER:--version-script=${exports})

# The library is optimised as a whole, which also finds classes that share a name. The objects hold
# ordinary code as well, so that every other program still links in a moment.
if(CMAKE_BUILD_TYPE STREQUAL Release AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND NOT ZQDOX_SANITIZERS)
  foreach(target zqdox_core zqdox_entry)
    target_compile_options(${target} PRIVATE -flto -ffat-lto-objects)
  endforeach()
  add_link_options(-fno-lto)
  # GCC has make compile the pieces of the whole at once. Without make it would do them one after
  # the other, and say so; as one piece it takes as long, and has nothing to say.
  find_program(ZQDOX_MAKE make)
  if(ZQDOX_MAKE)
    target_link_options(zqdox PRIVATE -flto=auto)
  else()
    target_link_options(zqdox PRIVATE -flto -flto-partition=one)
  endif()
  target_link_options(zqdox PRIVATE -Werror=odr)
endif()

if(NOT ZQDOX_SANITIZERS)
  # A shared runtime would allocate with the host's operator new what we free with ours.
  target_link_options(zqdox PRIVATE -static-libstdc++
    LINKER:--gc-sections,--as-needed,-z,defs,-z,relro,-z,now)
endif()
