// Sanitizer settings baked into the executables and test programs of a sanitized build, so they
// hold however the programs are started.
// Leak checks are off where the GL driver's own allocations get in the way (QVT_TEST_LEAKS=0).
// A test program may cap single allocations (QVT_TEST_MAX_ALLOCATION_MB): one that asks for more
// aborts the program at once instead of filling the machine's memory.
#define QVT_STR2(x) #x
#define QVT_STR(x) QVT_STR2(x)
#if QVT_TEST_MAX_ALLOCATION_MB
#define QVT_ALLOCATION_OPTION ":max_allocation_size_mb=" QVT_STR(QVT_TEST_MAX_ALLOCATION_MB)
#else
#define QVT_ALLOCATION_OPTION ""
#endif

extern "C" const char* __asan_default_options() {
#if QVT_TEST_LEAKS
  return "detect_leaks=1" QVT_ALLOCATION_OPTION;
#else
  return "detect_leaks=0" QVT_ALLOCATION_OPTION;
#endif
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
