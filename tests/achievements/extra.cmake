# The level tests' fixture plays real levels here too.
target_sources(qvt_tests_${area} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/level/level_fixture.cpp)
