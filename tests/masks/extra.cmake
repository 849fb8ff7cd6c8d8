# The mask pictures are drawn in the test itself, to compare them with the outlines.
target_link_libraries(qvt_tests_${area} PRIVATE qvt_imggen)
set(QVT_AREA_LEAKS ON)
