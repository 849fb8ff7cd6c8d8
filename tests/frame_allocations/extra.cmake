# The failure message names the functions that allocated.
target_link_options(qvt_tests_${area} PRIVATE -rdynamic)
