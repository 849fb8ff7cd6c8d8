# The round-trip tests build fonts with the generator's own code.
target_link_libraries(qvt_tests_${area} PRIVATE fontgen_core)
