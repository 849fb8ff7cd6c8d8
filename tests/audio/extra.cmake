target_link_libraries(qvt_tests_${area} PRIVATE sfxgen_synth)
# No GL here: leak checks stay on.
set(QVT_AREA_LEAKS ON)
