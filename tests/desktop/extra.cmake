# The window tests start the desktop executable.
add_dependencies(qvt_tests_desktop qelvar)
target_compile_definitions(qvt_tests_desktop PRIVATE QVT_DESKTOP_EXE="$<TARGET_FILE:qelvar>")
