# ZT_SANITIZE: every target of this tree is compiled and linked with AddressSanitizer and
# UndefinedBehaviorSanitizer, and any report ends the program with a failure. Only the
# core, the bridge codecs and their tests are built: the Qt application and the benchmarks
# stay out.
set(ZT_BUILD_APP OFF)
set(ZT_BUILD_BENCH OFF)
set(ZT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_compile_options(${ZT_SANITIZER_FLAGS})
# Line tables are all that a report's stack trace needs: the tree compiles and links faster
# than with full debug info.
add_compile_options($<$<CONFIG:Debug>:-g1>)
add_link_options(${ZT_SANITIZER_FLAGS})

# How every test runs: reports carry stack traces; use after return and initialisation
# order are checked as well; leak detection stays on.
set(ZT_ASAN_OPTIONS "check_initialization_order=1:strict_init_order=1")
set(ZT_SANITIZER_TEST_ENV
  "ASAN_OPTIONS=detect_stack_use_after_return=1:${ZT_ASAN_OPTIONS}"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
