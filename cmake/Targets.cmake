# Compiler settings, and the three kinds of target that the project is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")

# Without contraction one seed and one input play the same game on x86-64 and on ARM64.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string that cannot happen, and notes an old ABI change.
    add_compile_options(-Wno-restrict -Wno-psabi)
else()
    add_compile_options(-Wno-unknown-warning-option)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
                                    CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

# tarvel_library(<name> SOURCES <file>... [LINK <target>...]) makes the static library tarvel_<name>.
function(tarvel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(tarvel_${name} STATIC ${arg_SOURCES})
    target_link_libraries(tarvel_${name} PUBLIC ${arg_LINK})
endfunction()

# tarvel_program(<name> SOURCES <file>... [LINK <target>...]) makes bin/<name>.
function(tarvel_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
endfunction()

# tarvel_test(<name> SOURCES <file>... [LINK <target>...] [LABEL <label>]) makes bin/<name>_test. Each of its
# cases runs in a process of its own, as <name>.<suite>.<case>.
function(tarvel_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LINK")
    if(NOT arg_LABEL)
        set(arg_LABEL ${name})
    endif()
    tarvel_program(${name}_test SOURCES ${arg_SOURCES} LINK ${arg_LINK} GTest::gmock_main)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
endfunction()
