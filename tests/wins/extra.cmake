# The recorded wins are read from the source folder.
target_compile_definitions(qvt_tests_wins PRIVATE QVT_WINS_DIR="${dir}/")
