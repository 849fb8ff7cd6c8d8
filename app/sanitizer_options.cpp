// Sanitizer settings baked into the executables and test programs of a sanitized build, so they
// hold however the programs are started.
// Leak checks are off where the GL driver's own allocations get in the way (QVT_TEST_LEAKS=0).
extern "C" const char* __asan_default_options() {
#if QVT_TEST_LEAKS
  return "detect_leaks=1";
#else
  return "detect_leaks=0";
#endif
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
