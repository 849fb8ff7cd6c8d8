target_link_libraries(qvt_tests_${area} PRIVATE sfxgen_synth)
