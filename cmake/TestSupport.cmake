# GoogleTest and tests/support, for the tests and the benchmarks. Built only when one of those is.
set(GOOGLETEST_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest")
set(googletest_includes ${GOOGLETEST_DIR}/googletest/include ${GOOGLETEST_DIR}/googlemock/include)

add_library(gtest STATIC EXCLUDE_FROM_ALL
    ${GOOGLETEST_DIR}/googletest/src/gtest-all.cc ${GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
target_include_directories(gtest SYSTEM
    PUBLIC ${googletest_includes} PRIVATE ${GOOGLETEST_DIR}/googletest ${GOOGLETEST_DIR}/googlemock)
target_compile_options(gtest PRIVATE -O0 -g0 -fno-sanitize=undefined)

yk_add_precompiled(Testing ${googletest_includes})

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "/Main\\.cpp$")
add_library(test_support STATIC EXCLUDE_FROM_ALL ${support_sources})
target_include_directories(test_support PUBLIC tests)
yk_configure_target(test_support PRECOMPILED Testing LINK gtest framework zlib ntdll)
