# The second-copy and runner-flag tests start the executables as processes of their own.
add_dependencies(qvt_tests_writable qelvar qelvar_headless)
target_compile_definitions(qvt_tests_writable PRIVATE QVT_HEADLESS_EXE="$<TARGET_FILE:qelvar_headless>"
                                                      QVT_DESKTOP_EXE="$<TARGET_FILE:qelvar>")
