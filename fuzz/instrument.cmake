# The fuzz build: clang with AddressSanitizer and UndefinedBehaviorSanitizer on everything it
# compiles (Qt and the system libraries stay as they are). Included by the root CMakeLists.txt
# before any target is made, so that every target gets the same flags; coverage for libFuzzer
# is added per target in fuzz/CMakeLists.txt.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DORVO_BUILD_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ "
                      "(scripts/fuzz.sh does it)")
endif()
# Any UBSan finding stops the run like an ASan report, so the fuzzer keeps it as a crash.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# The precompiled headers stay (some sources count on them for their Qt includes). ccache can
# cache their users only without the PCH's timestamp check and with these sloppinesses.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CCACHE_PROGRAM})
endif()
