set(QVT_AREA_LEAKS ON)  # no GL here: leaks are checked
target_link_libraries(qvt_tests_levelfiles PRIVATE levelgen_core)  # the look-alike measure
