# Instrumented code is slow to compile, so the sanitized builds save what they can. The release build uses no
# precompiled header: it is the one that finds a missing #include.

set(common_headers
  <algorithm> <array> <chrono> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <string>
  <thread> <unordered_map> <vector> ${PROJECT_SOURCE_DIR}/src/engine/core.h)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  # A header that holds the time of its making would never be found in the compiler cache.
  set(cacheable "SHELL:-Xclang -fno-pch-timestamp")
endif()

foreach(layer engine foundation game content)
  target_precompile_headers(${layer} PRIVATE ${common_headers})
  target_compile_options(${layer} PRIVATE ${cacheable})
endforeach()

# The tests' own code takes far longer to optimise than to run.
get_directory_property(targets DIRECTORY tests BUILDSYSTEM_TARGETS)
list(FILTER targets INCLUDE REGEX "_(support|tests)$")
foreach(target ${targets})
  target_compile_options(${target} PRIVATE -O0 ${cacheable})
  if(target STREQUAL engine_support)
    target_precompile_headers(${target} PRIVATE ${common_headers} <gmock/gmock.h>)
  else()
    target_precompile_headers(${target} REUSE_FROM engine_support)
  endif()
endforeach()

# So does the parsing of a command line.
foreach(target anvilfront anvilfront-drive anvilfront-bench anvilfront-soak)
  target_compile_options(${target} PRIVATE -O0)
endforeach()

# The fuzzers are guided only by the code that reads what servers send: the counters would slow every battle down.
if(ANVIL_FUZZERS)
  anvil_sources(sources src/net)
  set_source_files_properties(${sources} DIRECTORY src PROPERTIES
    COMPILE_OPTIONS -fsanitize=fuzzer-no-link SKIP_PRECOMPILE_HEADERS ON)
endif()
