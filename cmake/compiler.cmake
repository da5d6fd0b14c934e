set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(ZQDOX_SANITIZERS)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer
    -fsanitize=${ZQDOX_SANITIZERS} -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZQDOX_SANITIZERS})
else()
  add_compile_options(-ffunction-sections -fdata-sections)
  # Lets the fault guard run destructors. Code that is free of side effects may still be dropped.
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-fnon-call-exceptions -fdelete-dead-exceptions)
  endif()
endif()
