# The profiles the generator writes into the bundle are checked against its own library.
target_link_libraries(qvt_tests_${area} PRIVATE cronogen_profiles)
