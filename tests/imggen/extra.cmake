target_link_libraries(qvt_tests_${area} PRIVATE qvt_imggen)
