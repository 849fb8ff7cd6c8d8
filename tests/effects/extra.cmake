# Effects run without a GL view: leaks are checked.
set(QVT_AREA_LEAKS ON)
