set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Tables name only the fields that differ from a record's defaults, hence the one warning switched off.
add_compile_options(-Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wfloat-conversion -Wno-missing-field-initializers -Werror)
# GCC 12 reports overlapping copies inside std::string's operator+ that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# The rules are single precision and must give the same numbers on every processor.
add_compile_options(-ffp-contract=off)

set(QAVO_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(QAVO_SANITIZERS)
    add_compile_options(-fsanitize=${QAVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QAVO_SANITIZERS})
endif()

find_program(QAVO_CCACHE ccache)
if(QAVO_CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    ${QAVO_CCACHE})
endif()

find_program(QAVO_MOLD mold)
if(QAVO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
