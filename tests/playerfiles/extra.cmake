set(QVT_AREA_LEAKS ON)  # no GL here: leaks are checked
